inherited FrmNmTovex: TFrmNmTovex
  Caption = 'GESTION ADMON. REC. HUMANOS - N'#243'mina - Reporte Movimiento Contable'
  ClientHeight = 445
  ClientWidth = 808
  inherited GridPanel1: TGridPanel
    Width = 808
    inherited PnlMenu: TPanel
      Width = 621
      inherited NotasVelmor: TVNotas
        TituloForma = 'Reporte imputaci'#243'n contable SAP'
        Forma = 'FrmNmZALPO'
      end
    end
    inherited PnlVelmoR: TPanel
      Left = 622
    end
  end
  inherited PnlFrmPrncpal: TPanel
    Width = 808
    Height = 382
    inherited Panel2: TPanel
      Width = 806
      Height = 380
      inherited ScBFrm: TScrollBox
        Width = 794
        Height = 346
        inherited Label1: TLabel
          Left = 85
          Top = 126
        end
        inherited EdtTitulo: TEdit
          Left = 94
          Top = 157
          Width = 283
        end
        inherited DBGFrm: TVelmorDBgrid
          Left = 4
          Top = 32
          Width = 787
          Height = 231
          TabOrder = 0
          Columns = <
            item
              Expanded = False
              FieldName = 'FEC_PROC'
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'COD_CONC'
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'DtfNmbConcepto'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'TIP_REGI'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'CLA_CONT'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'COD_CUEN'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'DtfNmbCuenta'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'COD_CCOS'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'DtfNmbCcost'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'COD_UNEG'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'TIP_CONT'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'TIP_MANO'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'NIT_TERC'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'VAL_TRAN'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'NAT_TRAN'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'OBS_ERVA'
              Width = 64
              Visible = True
            end>
        end
        inherited PnlOkCancel: TPanel
          Left = 208
          Top = 280
          Width = 309
          inherited BitBtnPrelimin: TBitBtn
            OnClick = BitBtnProceso
          end
          inherited BitBtnImprimir: TBitBtn
            Left = 120
            OnClick = BitBtnProceso
          end
          inherited DBQbe1: TVSDBQbe
            Left = 201
            SQLUpperCase = True
          end
          inherited BitBtnAyuda: TBitBtn
            TabOrder = 3
          end
          inherited BitBtnCancelar: TBitBtn
            TabOrder = 2
          end
        end
        object GroupBox1: TGroupBox
          Left = 87
          Top = 115
          Width = 271
          Height = 71
          Caption = '  Rango de Fechas  '
          TabOrder = 3
          object Label2: TLabel
            Left = 31
            Top = 20
            Caption = 'Fecha Inicial'
          end
          object Label3: TLabel
            Left = 152
            Top = 20
            Caption = 'Fecha Final'
          end
          object EdtFecInic: TEdit
            Left = 30
            Top = 35
            Width = 65
            Height = 22
            TabOrder = 0
            Text = 'EdtFecInic'
          end
          object EdtFecFina: TEdit
            Left = 150
            Top = 35
            Width = 65
            Height = 22
            TabOrder = 1
            Text = 'EdtFecFina'
          end
          object VsFecha1: TVsFecha
            Left = 100
            Top = 35
            Width = 22
            Height = 23
            Hint = 'Fecha'
            Flat = True
          end
          object VsFecha2: TVsFecha
            Left = 220
            Top = 35
            Width = 22
            Height = 23
            Hint = 'Fecha'
            Flat = True
          end
        end
      end
      inherited PnlStatus: TPanel
        Top = 352
        Width = 794
      end
    end
  end
  inherited DtsFrm: TDataSource
    DataSet = DtmNmTovex.QryNmMovto
  end
  inherited DCOMCnction: SDCOMConnection
    ServerName = 'VNmZalpo.VNmZalpoDmr'
  end
  object CdsTemporal: SClientDataSet
    ProviderName = 'DtsPTemporal'
    RemoteServer = DCOMCnction
    Company = 0
    SAuditFields = False
  end
  object PrinterSetupDialog1: TPrinterSetupDialog
  end
end
