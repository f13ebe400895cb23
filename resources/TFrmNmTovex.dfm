inherited FrmNmTovex: TFrmNmTovex
  Caption = 'GESTION ADMON. REC. HUMANOS - N'#243'mina - Reporte Movimiento Contable'
end
