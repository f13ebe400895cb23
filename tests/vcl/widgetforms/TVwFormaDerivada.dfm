inherited frmVwDerivada: TVwFormaDerivada
  Caption = 'Reporte imputaci'#243'n contable SAP'
  inherited PnlFrmPrncpal: TPanel
    inherited Panel2: TPanel
      inherited ScBFrm: TScrollBox
        object LblFecha: TLabel
          Left = 24
          Top = 66
          Caption = 'Fecha &inicial'
        end
        object EdtFecha: TEdit
          Left = 120
          Top = 63
          Width = 100
          Height = 22
          Anchors = [akLeft, akTop, akRight]
          TabOrder = 1
          Text = '01/12/2026'
        end
      end
      inherited PnlOkCancel: TPanel
        inherited BitBtnPrelimin: TBitBtn
          OnClick = BitBtnPreliminClick
        end
      end
    end
  end
  inherited PnlStatus: TPanel
    inherited pnlMotor: TPanel
      Color = clGreen
    end
  end
  inherited MnPrincipal: TMainMenu
    inherited Exportar1: TMenuItem
      object XML1: TMenuItem
        Caption = 'XML'
        ShortCut = 16472
        OnClick = XML1Click
      end
    end
  end
end
