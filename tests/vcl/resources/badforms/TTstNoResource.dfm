object Oops: TTstForm
end
