object frmVwRota: TVwFormaRota
  Caption = 'Rota'
  object PnlUno: TPanel
    Left = 0
    BevelWidht = 2
  end
end
