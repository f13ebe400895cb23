inherited frmTstFormaReporte: TTstFormaReporte
  Caption = 'Prueba - Reporte base'
  inherited GridPanel1: TGridPanel
    inherited PnlMenu: TPanel
      inherited NotasVelmor: TVNotas
        TituloForma = 'Reporte imputaci'#243'n contable SAP'
        Forma = 'FrmTstForma'
      end
    end
  end
  inherited PnlFrmPrncpal: TPanel
    inherited Panel2: TPanel
      inherited ScBFrm: TScrollBox
        object VsFecha1: TVsFecha
          Left = 440
          Top = 32
          Width = 22
          Height = 23
          Hint = 'Fecha'
          Flat = True
          TabOrder = 3
        end
        object VPField1: TVPField
          Left = 470
          Top = 32
          Width = 22
          Height = 22
          Hint = 'Campo'
        end
        object VPQuery1: TVPQuery
          Left = 500
          Top = 32
          Width = 22
          Height = 22
        end
        object VsHora1: TVsHora
          Left = 530
          Top = 32
          Width = 22
          Height = 22
        end
        object VsDivPol1: TVsDivPol
          Left = 560
          Top = 32
          Width = 22
          Height = 22
        end
        object VNivel1: TVNivel
          Left = 590
          Top = 32
          Width = 22
          Height = 22
        end
        object NotasOtras: TVNotas
          Left = 620
          Top = 32
          Width = 22
          Height = 22
        end
        object QbeOtro: TVSDBQbe
          Left = 650
          Top = 32
          Width = 22
          Height = 22
        end
        object NavVacio: TVNavegador
          Left = 24
          Top = 290
          Width = 240
          Height = 25
          TabOrder = 4
        end
        object NavLleno: TVNavegador
          Left = 24
          Top = 320
          Width = 240
          Height = 25
          Hints.Strings = (
            'Uno')
          TabOrder = 5
        end
      end
    end
  end
  object QryTstMovto: SClientDataSet
    RemoteServer = DCOMCnction
    ProviderName = 'DtsPNmMovto'
    SQL.Strings = (
      'SELECT COD_EMPR, FEC_PROC, COD_CONC, COD_CUEN, VAL_TRAN, OBS_ERVA'
      'FROM NM_SAPMC')
  end
end
