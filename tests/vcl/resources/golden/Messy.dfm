object FrmMessy  :   TFrmMessy
  Left = -8   Top=$10
  Caption='Reporte imputación'+' contable' + #13#10 + 'It''s'
  Zoom = 1.50
  Font.Style=[fsBold,fsItalic]
  Anchors = [  ]
  Empty = ''
  Items.Strings = ('uno' 'dos'
     'tres')
  Columns = <item Width = 64 Title.Caption = 'FEC_PROC' end
    item end>
  NoItems = <>
  Data = {0a0B0c0d0E0F101112131415161718191A1B1C1D1E1F202122232425262728292A2B2C2D2E2F30}
  NoData = {}
  DataSet = DtmNmTovex.QryNmMovto
  object PnlStatus: TPanel object PnlHint: TPanel Caption = 'Hint' end end
  inherited Btn: TButton [3]
  end
  object TTimer
  end
end
