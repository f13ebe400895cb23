object TstCompiled: TTstCompiled
  Tag = 7
end
