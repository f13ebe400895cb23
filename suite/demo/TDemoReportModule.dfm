object DemoReportModule: TDemoReportModule
  object frxDBMovto: TfrxDBDataset
    UserName = 'DtsPNmMovto'
  end
  object frxDBEmpre: TfrxDBDataset
    UserName = 'DtsGnEmpre'
  end
  object frxRepCuentas: TfrxReport
    Title = 'Listado de movimientos por cuenta'
    DataSets.Strings = ('DtsPNmMovto' 'DtsGnEmpre')
    Variables.Strings = (' Sesion' 'gStUsuario' 'gStPrograma')
    OnGetValue = RepGetValue
    OnStartReport = RepStart
    object Page1: TfrxReportPage
      PaperSize = 1
      LeftMargin = 10
      RightMargin = 10
      TopMargin = 10
      BottomMargin = 10
      object PageHeader1: TfrxPageHeader
        Top = 10
        Height = 104
        object PictureLogo: TfrxPictureView
          Width = 120
          Height = 60
          DataSetName = 'DtsGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object MemoEmpresa: TfrxMemoView
          Left = 130
          Top = 2
          Width = 420
          Height = 22
          Font.Height = -17
          Font.Style = [fsBold]
          Text = '[DtsGnEmpre."NOM_EMPR"]'
        end
        object MemoNit: TfrxMemoView
          Left = 130
          Top = 26
          Width = 420
          Height = 16
          Font.Height = -11
          Text = 'NIT [DtsGnEmpre."NIT_EMPR"]'
        end
        object MemoTitulo: TfrxMemoView
          Left = 130
          Top = 44
          Width = 420
          Height = 18
          Font.Height = -13
          Font.Style = [fsBold]
          Text = 'Listado de movimientos por cuenta'
        end
        object MemoFecha: TfrxMemoView
          Left = 556
          Top = 2
          Width = 180
          Height = 16
          HAlign = haRight
          Font.Height = -11
          Text = 'Impreso: [DATE]'
        end
        object HeadFecha: TfrxMemoView
          Top = 80
          Width = 72
          Height = 18
          Color = 15329769
          Font.Height = -11
          Font.Style = [fsBold]
          Text = 'Fecha'
        end
        object HeadConcepto: TfrxMemoView
          Left = 72
          Top = 80
          Width = 52
          Height = 18
          Color = 15329769
          Font.Height = -11
          Font.Style = [fsBold]
          Text = 'Conc.'
        end
        object HeadCcosto: TfrxMemoView
          Left = 124
          Top = 80
          Width = 72
          Height = 18
          Color = 15329769
          Font.Height = -11
          Font.Style = [fsBold]
          Text = 'C. costo'
        end
        object HeadTercero: TfrxMemoView
          Left = 196
          Top = 80
          Width = 92
          Height = 18
          Color = 15329769
          Font.Height = -11
          Font.Style = [fsBold]
          Text = 'Tercero'
        end
        object HeadDescripcion: TfrxMemoView
          Left = 288
          Top = 80
          Width = 212
          Height = 18
          Color = 15329769
          Font.Height = -11
          Font.Style = [fsBold]
          Text = 'Descripción'
        end
        object HeadDebito: TfrxMemoView
          Left = 500
          Top = 80
          Width = 120
          Height = 18
          Color = 15329769
          HAlign = haRight
          Font.Height = -11
          Font.Style = [fsBold]
          Text = 'Débito'
        end
        object HeadCredito: TfrxMemoView
          Left = 620
          Top = 80
          Width = 120
          Height = 18
          Color = 15329769
          HAlign = haRight
          Font.Height = -11
          Font.Style = [fsBold]
          Text = 'Crédito'
        end
      end
      object GroupHeader1: TfrxGroupHeader
        Top = 130
        Height = 22
        Condition = 'DtsPNmMovto."COD_CUEN"'
        OnBeforePrint = GroupHeaderBeforePrint
        object MemoCuenta: TfrxMemoView
          Top = 4
          Width = 740
          Height = 17
          Font.Height = -12
          Font.Style = [fsBold]
        end
      end
      object MasterData1: TfrxMasterData
        Top = 160
        Height = 15
        DataSetName = 'DtsPNmMovto'
        OnBeforePrint = DetailBeforePrint
        object MemoFec: TfrxMemoView
          Width = 72
          Height = 15
          Font.Height = -11
          Text = '[DtsPNmMovto."FEC_PROC"]'
        end
        object MemoConc: TfrxMemoView
          Left = 72
          Width = 52
          Height = 15
          Font.Height = -11
          Text = '[DtsPNmMovto."COD_CONC"]'
        end
        object MemoCcos: TfrxMemoView
          Left = 124
          Width = 72
          Height = 15
          Font.Height = -11
          Text = '[DtsPNmMovto."COD_CCOS"]'
        end
        object MemoTerc: TfrxMemoView
          Left = 196
          Width = 92
          Height = 15
          Font.Height = -11
          Text = '[DtsPNmMovto."NIT_TERC"]'
        end
        object MemoObs: TfrxMemoView
          Left = 288
          Width = 212
          Height = 15
          WordWrap = False
          Font.Height = -11
          Text = '[DtsPNmMovto."OBS_ERVA"]'
        end
        object MemoDebito: TfrxMemoView
          WordWrap = False
          Left = 500
          Width = 120
          Height = 15
          HAlign = haRight
          Font.Height = -11
        end
        object MemoCredito: TfrxMemoView
          WordWrap = False
          Left = 620
          Width = 120
          Height = 15
          HAlign = haRight
          Font.Height = -11
        end
      end
      object GroupFooter1: TfrxGroupFooter
        Top = 190
        Height = 22
        OnBeforePrint = GroupFooterBeforePrint
        object LineCuenta: TfrxLineView
          Left = 500
          Top = 2
          Width = 240
          Height = 0
        end
        object MemoTotCuenta: TfrxMemoView
          WordWrap = False
          Left = 200
          Top = 3
          Width = 300
          Height = 16
          Font.Height = -11
          Font.Style = [fsBold]
        end
        object MemoTotCuentaDeb: TfrxMemoView
          WordWrap = False
          Left = 500
          Top = 3
          Width = 120
          Height = 16
          HAlign = haRight
          Font.Height = -11
          Font.Style = [fsBold]
        end
        object MemoTotCuentaCre: TfrxMemoView
          WordWrap = False
          Left = 620
          Top = 3
          Width = 120
          Height = 16
          HAlign = haRight
          Font.Height = -11
          Font.Style = [fsBold]
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 220
        Height = 48
        OnBeforePrint = SummaryBeforePrint
        object LineTotal: TfrxLineView
          Top = 4
          Width = 740
          Height = 0
          Frame.Width = 2
        end
        object MemoTotLineas: TfrxMemoView
          WordWrap = False
          Left = 200
          Top = 8
          Width = 300
          Height = 18
          Font.Height = -13
          Font.Style = [fsBold]
        end
        object MemoTotDeb: TfrxMemoView
          WordWrap = False
          Left = 500
          Top = 8
          Width = 120
          Height = 18
          HAlign = haRight
          Font.Height = -12
          Font.Style = [fsBold]
        end
        object MemoTotCre: TfrxMemoView
          WordWrap = False
          Left = 620
          Top = 8
          Width = 120
          Height = 18
          HAlign = haRight
          Font.Height = -12
          Font.Style = [fsBold]
        end
        object MemoTotDif: TfrxMemoView
          Left = 200
          Top = 28
          Width = 540
          Height = 16
          HAlign = haRight
          Font.Height = -11
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 280
        Height = 20
        object LinePie: TfrxLineView
          Top = 1
          Width = 740
          Height = 0
        end
        object MemoPie: TfrxMemoView
          Top = 4
          Width = 500
          Height = 15
          Font.Height = -11
          Text = 'Usuario: [gStUsuario]   Programa: [gStPrograma]'
        end
        object MemoPagina: TfrxMemoView
          Left = 540
          Top = 4
          Width = 200
          Height = 15
          HAlign = haRight
          Font.Height = -11
          Text = 'Página [PAGE#]'
        end
      end
    end
  end
end
