object DtmNmTovex: TDtmNmTovex
  Height = 480
  Width = 696
end
