object DtmNmTovex: TDtmNmTovex
  Height = 480
  Width = 696
  object frxRNmCuent: TfrxReport
    DataSets.Strings = ('QryGnEmpre' 'QryNmMovto')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStDateFormat' 'gStNomProg' ' Reporte' 'gSmCodEmpr')
    OnGetValue = frxRNmCuentGetValue
    OnStartReport = frxRNmCuentOnStartReport
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
    object Page1: TfrxReportPage
      PaperWidth = 215.9
      PaperHeight = 279.4
      PaperSize = 1
      Orientation = poPortrait
      LeftMargin = 10
      RightMargin = 10
      TopMargin = 10
      BottomMargin = 10
      object PageHeader1: TfrxPageHeader
        Top = 18.89765
        Width = 740.409927
        Height = 116
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 94.48825
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 11.33859
          Width = 489.5436
          Height = 34.89765
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smMaxHeight
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 415.7483
          Top = 47.23624
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Memo1: TfrxMemoView
          Left = 151.1812
          Top = 62.23624
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'N'#243'mina - Reporte imputaci'#243'n contable SAP'
        end
        object Memo2: TfrxMemoView
          Left = 151.1812
          Top = 77.35436
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'Reporte Relaci'#243'n por Cuenta'
        end
        object SysMemo1: TfrxMemoView
          Left = 642.5201
          Top = 30.23624
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'P'#225'gina: [PAGE#]'
        end
        object SysMemo2: TfrxMemoView
          Left = 642.5201
          Top = 45.35436
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Fecha: [DATE]'
        end
        object SysMemo3: TfrxMemoView
          Left = 642.5201
          Top = 60.47248
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Hora: [TIME]'
        end
        object MemoTitulo1: TfrxMemoView
          Left = 0
          Top = 100
          Width = 80
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Ctro. Costo'
        end
        object MemoTitulo2: TfrxMemoView
          Left = 80
          Top = 100
          Width = 68
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cuenta'
        end
        object MemoTitulo3: TfrxMemoView
          Left = 148
          Top = 100
          Width = 288
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Descripci'#243'n'
        end
        object MemoTitulo4: TfrxMemoView
          Left = 436
          Top = 100
          Width = 112
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'D'#233'bito'
        end
        object MemoTitulo5: TfrxMemoView
          Left = 548
          Top = 100
          Width = 112
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cr'#233'dito'
        end
        object MemoTitulo6: TfrxMemoView
          Left = 660
          Top = 100
          Width = 80
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Concepto'
        end
        object Line1: TfrxLineView
          Top = 100
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
        object Line2: TfrxLineView
          Top = 116
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
      end
      object MasterData1: TfrxMasterData
        Top = 200
        Width = 740.409927
        Height = 16
        DataSetName = 'QryNmMovto'
        OnBeforePrint = frxRNmCuentMasterData1OnBeforePrint
        object QryNmMovtoCOD_CCOS: TfrxMemoView
          Left = 0
          Top = 0
          Width = 80
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CCOS'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoCOD_CUEN: TfrxMemoView
          Left = 80
          Top = 0
          Width = 68
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CUEN'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoDtfNmbCuenta: TfrxMemoView
          Left = 148
          Top = 0
          Width = 288
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'DtfNmbCuenta'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValDebito: TfrxMemoView
          Left = 436
          Top = 0
          Width = 112
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCredito: TfrxMemoView
          Left = 548
          Top = 0
          Width = 112
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 240
        Width = 740.409927
        Height = 36
        OnBeforePrint = frxRNmCuentReportSummary1OnBeforePrint
        object MemoTotal: TfrxMemoView
          Left = 392
          Top = 0
          Width = 44
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = 'TOTAL'
        end
        object QRLblTotalDebito: TfrxMemoView
          Left = 436
          Top = 0
          Width = 112
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblTotalCredito: TfrxMemoView
          Left = 548
          Top = 0
          Width = 112
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object MemoRegistros: TfrxMemoView
          Left = 276
          Top = 20
          Width = 464
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'N'#250'mero de Registros de Detalle: [COUNT(MasterData1,0)]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 900
        Width = 740.409927
        Height = 15.11812
        object Memo3: TfrxMemoView
          Left = 0
          Top = 0
          Width = 151.1812
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          HAlign = haRight
          Text = 'VelmoR: [gStNomProg]'
        end
        object Memo4: TfrxMemoView
          Left = 226.7718
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Usuario: [gStCodUsua]'
        end
        object Memo5: TfrxMemoView
          Left = 415.7483
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Velmor by Quenvar'
        end
        object Memo6: TfrxMemoView
          Left = 604.7248
          Top = 0
          Width = 136.06308
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsItalic]
          Text = 'Halvorix'
        end
      end
    end
  end
  object frxRNmCentro: TfrxReport
    DataSets.Strings = ('QryGnEmpre' 'QryNmMovto')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStDateFormat' 'gStNomProg' ' Reporte' 'gSmCodEmpr')
    OnGetValue = frxRNmCentroGetValue
    OnStartReport = frxRNmCentroOnStartReport
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
    object Page1: TfrxReportPage
      PaperWidth = 215.9
      PaperHeight = 279.4
      PaperSize = 1
      Orientation = poPortrait
      LeftMargin = 10
      RightMargin = 10
      TopMargin = 10
      BottomMargin = 10
      object PageHeader1: TfrxPageHeader
        Top = 18.89765
        Width = 740.409927
        Height = 132
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 94.48825
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 11.33859
          Width = 489.5436
          Height = 34.89765
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smMaxHeight
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 415.7483
          Top = 47.23624
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Memo1: TfrxMemoView
          Left = 151.1812
          Top = 62.23624
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'N'#243'mina - Reporte imputaci'#243'n contable SAP'
        end
        object Memo2: TfrxMemoView
          Left = 151.1812
          Top = 77.35436
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'Reporte por Centro de Costo'
        end
        object SysMemo1: TfrxMemoView
          Left = 642.5201
          Top = 30.23624
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'P'#225'gina: [PAGE#]'
        end
        object SysMemo2: TfrxMemoView
          Left = 642.5201
          Top = 45.35436
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Fecha: [DATE]'
        end
        object SysMemo3: TfrxMemoView
          Left = 642.5201
          Top = 60.47248
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Hora: [TIME]'
        end
        object MemoTitulo1: TfrxMemoView
          Left = 0
          Top = 108
          Width = 80
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cuenta'
        end
        object MemoTitulo2: TfrxMemoView
          Left = 80
          Top = 108
          Width = 284
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Descripci'#243'n'
        end
        object MemoTitulo3: TfrxMemoView
          Left = 364
          Top = 108
          Width = 100
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'D'#233'bito'
        end
        object MemoTitulo4: TfrxMemoView
          Left = 464
          Top = 108
          Width = 100
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cr'#233'dito'
        end
        object MemoTitulo5: TfrxMemoView
          Left = 564
          Top = 108
          Width = 108
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Nit Tercero'
        end
        object MemoTitulo6: TfrxMemoView
          Left = 672
          Top = 108
          Width = 68
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Concepto'
        end
        object Line1: TfrxLineView
          Top = 108
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
        object Line2: TfrxLineView
          Top = 124
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
      end
      object GroupHeader1: TfrxGroupHeader
        Top = 200
        Width = 740.409927
        Height = 20
        Condition = 'QryNmMovto."COD_CCOS"'
        object MemoCentro: TfrxMemoView
          Left = 0
          Top = 0
          Width = 128
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = 'CTRO. DE COSTO :'
        end
        object MemoNomCentro: TfrxMemoView
          Left = 128
          Top = 0
          Width = 612
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = '[QryNmMovto."COD_CCOS"] [QryNmMovto."DtfNmbCcost"]'
        end
      end
      object MasterData1: TfrxMasterData
        Top = 240
        Width = 740.409927
        Height = 16
        DataSetName = 'QryNmMovto'
        OnBeforePrint = frxRNmCentroMasterData1OnBeforePrint
        object QryNmMovtoCOD_CUEN: TfrxMemoView
          Left = 0
          Top = 0
          Width = 80
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CUEN'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoDtfNmbCuenta: TfrxMemoView
          Left = 80
          Top = 0
          Width = 284
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'DtfNmbCuenta'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValDebito: TfrxMemoView
          Left = 364
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCredito: TfrxMemoView
          Left = 464
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoNIT_TERC: TfrxMemoView
          Left = 564
          Top = 0
          Width = 108
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'NIT_TERC'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoCOD_CONC: TfrxMemoView
          Left = 672
          Top = 0
          Width = 68
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CONC'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object GroupFooter1: TfrxGroupFooter
        Top = 280
        Width = 740.409927
        Height = 20
        OnBeforePrint = frxRNmCentroGroupFooter1OnBeforePrint
        object MemoSubtotal: TfrxMemoView
          Left = 312
          Top = 0
          Width = 52
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = 'Subtotal :'
        end
        object QRLblSubTotalDebito: TfrxMemoView
          Left = 364
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblSubTotalCredito: TfrxMemoView
          Left = 464
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 320
        Width = 740.409927
        Height = 40
        OnBeforePrint = frxRNmCentroReportSummary1OnBeforePrint
        object MemoTotal: TfrxMemoView
          Left = 312
          Top = 0
          Width = 52
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = 'TOTAL :'
        end
        object QRLblTotalDebito: TfrxMemoView
          Left = 364
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblTotalCredito: TfrxMemoView
          Left = 464
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object MemoRegistros: TfrxMemoView
          Left = 0
          Top = 24
          Width = 740
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'N'#250'mero de Registros de Detalle: [COUNT(MasterData1,0)]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 900
        Width = 740.409927
        Height = 15.11812
        object Memo3: TfrxMemoView
          Left = 0
          Top = 0
          Width = 151.1812
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          HAlign = haRight
          Text = 'VelmoR: [gStNomProg]'
        end
        object Memo4: TfrxMemoView
          Left = 226.7718
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Usuario: [gStCodUsua]'
        end
        object Memo5: TfrxMemoView
          Left = 415.7483
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Velmor by Quenvar'
        end
        object Memo6: TfrxMemoView
          Left = 604.7248
          Top = 0
          Width = 136.06308
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsItalic]
          Text = 'Halvorix'
        end
      end
    end
  end
  object frxRNmTotalCtas: TfrxReport
    DataSets.Strings = ('QryGnEmpre' 'QryNmMovto')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStDateFormat' 'gStNomProg' ' Reporte' 'gSmCodEmpr')
    OnGetValue = frxRNmTotalCtasGetValue
    OnStartReport = frxRNmTotalCtasOnStartReport
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
    object Page1: TfrxReportPage
      PaperWidth = 215.9
      PaperHeight = 279.4
      PaperSize = 1
      Orientation = poPortrait
      LeftMargin = 10
      RightMargin = 10
      TopMargin = 10
      BottomMargin = 10
      object PageHeader1: TfrxPageHeader
        Top = 18.89765
        Width = 740.409927
        Height = 132
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 94.48825
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 11.33859
          Width = 489.5436
          Height = 34.89765
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smMaxHeight
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 415.7483
          Top = 48.23624
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Memo1: TfrxMemoView
          Left = 151.1812
          Top = 63.23624
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'N'#243'mina - Reporte imputaci'#243'n contable SAP'
        end
        object Memo2: TfrxMemoView
          Left = 151.1812
          Top = 78.35436
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'Reporte Total por Cuenta.'
        end
        object SysMemo1: TfrxMemoView
          Left = 642.5201
          Top = 30.23624
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'P'#225'gina: [PAGE#]'
        end
        object SysMemo2: TfrxMemoView
          Left = 642.5201
          Top = 45.35436
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Fecha: [DATE]'
        end
        object SysMemo3: TfrxMemoView
          Left = 642.5201
          Top = 60.47248
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Hora: [TIME]'
        end
        object MemoTitulo1: TfrxMemoView
          Left = 0
          Top = 108
          Width = 72
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cuenta'
        end
        object MemoTitulo2: TfrxMemoView
          Left = 72
          Top = 108
          Width = 428
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Descripci'#243'n'
        end
        object MemoTitulo3: TfrxMemoView
          Left = 500
          Top = 108
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'D'#233'bito'
        end
        object MemoTitulo4: TfrxMemoView
          Left = 620
          Top = 108
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cr'#233'dito'
        end
        object Line1: TfrxLineView
          Top = 108
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
        object Line2: TfrxLineView
          Top = 124
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
      end
      object GroupHeader1: TfrxGroupHeader
        Top = 200
        Width = 740.409927
        Height = 0
        Condition = 'QryNmMovto."COD_CUEN"'
        OnBeforePrint = frxRNmTotalCtasGroupHeader1OnBeforePrint
      end
      object MasterData1: TfrxMasterData
        Top = 240
        Width = 740.409927
        Height = 0.88188
        DataSetName = 'QryNmMovto'
        OnBeforePrint = frxRNmTotalCtasMasterData1OnBeforePrint
      end
      object GroupFooter1: TfrxGroupFooter
        Top = 280
        Width = 740.409927
        Height = 16
        OnBeforePrint = frxRNmTotalCtasGroupFooter1OnBeforePrint
        object QryNmMovtoCOD_CUEN: TfrxMemoView
          Left = 0
          Top = 0
          Width = 72
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CUEN'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoDtfNmbCuenta: TfrxMemoView
          Left = 72
          Top = 0
          Width = 428
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'DtfNmbCuenta'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValDebi: TfrxMemoView
          Left = 500
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCred: TfrxMemoView
          Left = 620
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 320
        Width = 740.409927
        Height = 20
        object MemoRegistros: TfrxMemoView
          Left = 0
          Top = 0
          Width = 740
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'N'#250'mero de Registros de Detalle: [COUNT(MasterData1,0)]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 900
        Width = 740.409927
        Height = 15.11812
        object Memo3: TfrxMemoView
          Left = 0
          Top = 0
          Width = 151.1812
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          HAlign = haRight
          Text = 'VelmoR: [gStNomProg]'
        end
        object Memo4: TfrxMemoView
          Left = 226.7718
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Usuario: [gStCodUsua]'
        end
        object Memo5: TfrxMemoView
          Left = 415.7483
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Velmor by Quenvar'
        end
        object Memo6: TfrxMemoView
          Left = 604.7248
          Top = 0
          Width = 136.06308
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsItalic]
          Text = 'Halvorix'
        end
      end
    end
  end
  object frxRNmRConc: TfrxReport
    DataSets.Strings = ('QryGnEmpre' 'QryNmMovto2')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStDateFormat' 'gStNomProg' ' Reporte' 'gSmCodEmpr')
    OnGetValue = frxRNmRConcGetValue
    OnStartReport = frxRNmRConcOnStartReport
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
    object Page1: TfrxReportPage
      PaperWidth = 215.9
      PaperHeight = 279.4
      PaperSize = 1
      Orientation = poPortrait
      LeftMargin = 10
      RightMargin = 10
      TopMargin = 10
      BottomMargin = 10
      object PageHeader1: TfrxPageHeader
        Top = 18.89765
        Width = 740.409927
        Height = 124
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 94.48825
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 11.33859
          Width = 489.5436
          Height = 30.89765
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smMaxHeight
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 415.7483
          Top = 47.23624
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Memo1: TfrxMemoView
          Left = 151.1812
          Top = 62.23624
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'N'#243'mina - Reporte imputaci'#243'n contable SAP'
        end
        object Memo2: TfrxMemoView
          Left = 151.1812
          Top = 77.35436
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'Reporte por Concepto'
        end
        object SysMemo1: TfrxMemoView
          Left = 642.5201
          Top = 30.23624
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'P'#225'gina: [PAGE#]'
        end
        object SysMemo2: TfrxMemoView
          Left = 642.5201
          Top = 45.35436
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Fecha: [DATE]'
        end
        object SysMemo3: TfrxMemoView
          Left = 642.5201
          Top = 60.47248
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Hora: [TIME]'
        end
        object MemoTitulo1: TfrxMemoView
          Left = 0
          Top = 100
          Width = 80
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cuenta'
        end
        object MemoTitulo2: TfrxMemoView
          Left = 80
          Top = 100
          Width = 420
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Descripci'#243'n'
        end
        object MemoTitulo3: TfrxMemoView
          Left = 500
          Top = 100
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'D'#233'bito'
        end
        object MemoTitulo4: TfrxMemoView
          Left = 620
          Top = 100
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cr'#233'dito'
        end
        object Line1: TfrxLineView
          Top = 100
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
        object Line2: TfrxLineView
          Top = 116
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
      end
      object GroupHeader1: TfrxGroupHeader
        Top = 200
        Width = 740.409927
        Height = 0
        Condition = 'QryNmMovto2."COD_CONC"'
      end
      object GroupHeader2: TfrxGroupHeader
        Top = 240
        Width = 740.409927
        Height = 0
        Condition = 'QryNmMovto2."COD_CUEN"'
      end
      object MasterData1: TfrxMasterData
        Top = 280
        Width = 740.409927
        Height = 0.88188
        DataSetName = 'QryNmMovto2'
        OnBeforePrint = frxRNmRConcMasterData1OnBeforePrint
      end
      object GroupFooter2: TfrxGroupFooter
        Top = 320
        Width = 740.409927
        Height = 16
        OnBeforePrint = frxRNmRConcGroupFooter2OnBeforePrint
        object QryNmMovto2COD_CUEN: TfrxMemoView
          Left = 0
          Top = 0
          Width = 80
          Height = 16
          DataSetName = 'QryNmMovto2'
          DataField = 'COD_CUEN'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovto2DtfNmbCuenta: TfrxMemoView
          Left = 80
          Top = 0
          Width = 420
          Height = 16
          DataSetName = 'QryNmMovto2'
          DataField = 'DtfNmbCuenta'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValDebito: TfrxMemoView
          Left = 500
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCredito: TfrxMemoView
          Left = 620
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object GroupFooter1: TfrxGroupFooter
        Top = 360
        Width = 740.409927
        Height = 16
        OnBeforePrint = frxRNmRConcGroupFooter1OnBeforePrint
        object MemoConcepto: TfrxMemoView
          Left = 0
          Top = 0
          Width = 108
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = 'Total por Concepto:'
        end
        object MemoNomConcepto: TfrxMemoView
          Left = 108
          Top = 0
          Width = 392
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = '[QryNmMovto2."COD_CONC"] [QryNmMovto2."DtfNmbConcepto"]'
        end
        object QRLblValDebConc: TfrxMemoView
          Left = 500
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblValCreConc: TfrxMemoView
          Left = 620
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 400
        Width = 740.409927
        Height = 56
        OnBeforePrint = frxRNmRConcReportSummary1OnBeforePrint
        object MemoTotal: TfrxMemoView
          Left = 456
          Top = 13
          Width = 44
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = 'TOTAL:'
        end
        object QRLblValDebTot: TfrxMemoView
          Left = 500
          Top = 13
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblValCreTot: TfrxMemoView
          Left = 620
          Top = 13
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object MemoRegistros: TfrxMemoView
          Left = 0
          Top = 40
          Width = 740
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'N'#250'mero de Registros de Detalle: [COUNT(MasterData1,0)]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 900
        Width = 740.409927
        Height = 15.11812
        object Memo3: TfrxMemoView
          Left = 0
          Top = 0
          Width = 151.1812
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          HAlign = haRight
          Text = 'VelmoR: [gStNomProg]'
        end
        object Memo4: TfrxMemoView
          Left = 226.7718
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Usuario: [gStCodUsua]'
        end
        object Memo5: TfrxMemoView
          Left = 415.7483
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Velmor by Quenvar'
        end
        object Memo6: TfrxMemoView
          Left = 604.7248
          Top = 0
          Width = 136.06308
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsItalic]
          Text = 'Halvorix'
        end
      end
    end
  end
  object frxRNmREnti: TfrxReport
    DataSets.Strings = ('QryGnEmpre' 'QryNmMovto2')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStDateFormat' 'gStNomProg' ' Reporte' 'gSmCodEmpr')
    OnGetValue = frxRNmREntiGetValue
    OnStartReport = frxRNmREntiOnStartReport
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
    object Page1: TfrxReportPage
      PaperWidth = 215.9
      PaperHeight = 279.4
      PaperSize = 1
      Orientation = poPortrait
      LeftMargin = 10
      RightMargin = 10
      TopMargin = 10
      BottomMargin = 10
      object PageHeader1: TfrxPageHeader
        Top = 18.89765
        Width = 740.409927
        Height = 124
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 94.48825
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 11.33859
          Width = 489.5436
          Height = 34.89765
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smMaxHeight
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 415.7483
          Top = 48.23624
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Memo1: TfrxMemoView
          Left = 151.1812
          Top = 63.23624
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'N'#243'mina - Reporte imputaci'#243'n contable SAP'
        end
        object Memo2: TfrxMemoView
          Left = 151.1812
          Top = 78.35436
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'Reporte Por Entidad.'
        end
        object SysMemo1: TfrxMemoView
          Left = 642.5201
          Top = 30.23624
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'P'#225'gina: [PAGE#]'
        end
        object SysMemo2: TfrxMemoView
          Left = 642.5201
          Top = 45.35436
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Fecha: [DATE]'
        end
        object SysMemo3: TfrxMemoView
          Left = 642.5201
          Top = 60.47248
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Hora: [TIME]'
        end
        object MemoTitulo1: TfrxMemoView
          Left = 0
          Top = 100
          Width = 80
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cuenta'
        end
        object MemoTitulo2: TfrxMemoView
          Left = 80
          Top = 100
          Width = 420
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Descripci'#243'n'
        end
        object MemoTitulo3: TfrxMemoView
          Left = 500
          Top = 100
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'D'#233'bito'
        end
        object MemoTitulo4: TfrxMemoView
          Left = 620
          Top = 100
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cr'#233'dito'
        end
        object Line1: TfrxLineView
          Top = 100
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
        object Line2: TfrxLineView
          Top = 116
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
      end
      object GroupHeader1: TfrxGroupHeader
        Top = 200
        Width = 740.409927
        Height = 20
        Condition = 'QryNmMovto2."COD_CONC"'
        object MemoEntidad: TfrxMemoView
          Left = 0
          Top = 0
          Width = 60
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = 'Entidad:'
        end
        object MemoNomEntidad: TfrxMemoView
          Left = 60
          Top = 0
          Width = 680
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = '[QryNmMovto2."COD_CONC"] [QryNmMovto2."DtfNmbEntidad"]'
        end
      end
      object MasterData1: TfrxMasterData
        Top = 240
        Width = 740.409927
        Height = 16
        DataSetName = 'QryNmMovto2'
        OnBeforePrint = frxRNmREntiMasterData1OnBeforePrint
        object QryNmMovto2COD_CUEN: TfrxMemoView
          Left = 0
          Top = 0
          Width = 80
          Height = 16
          DataSetName = 'QryNmMovto2'
          DataField = 'COD_CUEN'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovto2DtfNmbCuenta: TfrxMemoView
          Left = 80
          Top = 0
          Width = 420
          Height = 16
          DataSetName = 'QryNmMovto2'
          DataField = 'DtfNmbCuenta'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValDebi: TfrxMemoView
          Left = 500
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCred: TfrxMemoView
          Left = 620
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object GroupFooter1: TfrxGroupFooter
        Top = 280
        Width = 740.409927
        Height = 16
        OnBeforePrint = frxRNmREntiGroupFooter1OnBeforePrint
        OnAfterPrint = frxRNmREntiGroupFooter1OnAfterPrint
        object MemoTotEntidad: TfrxMemoView
          Left = 400
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Total por Concepto:'
        end
        object QRLblValDebiConc: TfrxMemoView
          Left = 500
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCredConc: TfrxMemoView
          Left = 620
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 320
        Width = 740.409927
        Height = 48
        OnBeforePrint = frxRNmREntiReportSummary1OnBeforePrint
        object MemoTotal: TfrxMemoView
          Left = 400
          Top = 8
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'TOTAL:'
        end
        object QRLblValDebiTota: TfrxMemoView
          Left = 500
          Top = 8
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblValCredTota: TfrxMemoView
          Left = 620
          Top = 8
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object MemoRegistros: TfrxMemoView
          Left = 0
          Top = 32
          Width = 740
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'N'#250'mero de Registros de Detalle: [COUNT(MasterData1,0)]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 900
        Width = 740.409927
        Height = 15.11812
        object Memo3: TfrxMemoView
          Left = 0
          Top = 0
          Width = 151.1812
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          HAlign = haRight
          Text = 'VelmoR: [gStNomProg]'
        end
        object Memo4: TfrxMemoView
          Left = 226.7718
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Usuario: [gStCodUsua]'
        end
        object Memo5: TfrxMemoView
          Left = 415.7483
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Velmor by Quenvar'
        end
        object Memo6: TfrxMemoView
          Left = 604.7248
          Top = 0
          Width = 136.06308
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsItalic]
          Text = 'Halvorix'
        end
      end
    end
  end
  object frxRNmTercero: TfrxReport
    DataSets.Strings = ('QryGnEmpre' 'QryNmMovto')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStDateFormat' 'gStNomProg' ' Reporte' 'gSmCodEmpr')
    OnGetValue = frxRNmTerceroGetValue
    OnStartReport = frxRNmTerceroOnStartReport
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
    object Page1: TfrxReportPage
      PaperWidth = 215.9
      PaperHeight = 279.4
      PaperSize = 1
      Orientation = poPortrait
      LeftMargin = 10
      RightMargin = 10
      TopMargin = 10
      BottomMargin = 10
      object PageHeader1: TfrxPageHeader
        Top = 18.89765
        Width = 740.409927
        Height = 124
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 94.48825
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 11.33859
          Width = 453.5436
          Height = 18.89765
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smMaxHeight
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 415.7483
          Top = 30.23624
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Memo1: TfrxMemoView
          Left = 151.1812
          Top = 45.23624
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'N'#243'mina - Reporte imputaci'#243'n contable SAP'
        end
        object Memo2: TfrxMemoView
          Left = 151.1812
          Top = 60.35436
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'Reporte por tercero.'
        end
        object SysMemo1: TfrxMemoView
          Left = 642.5201
          Top = 30.23624
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'P'#225'gina: [PAGE#]'
        end
        object SysMemo2: TfrxMemoView
          Left = 642.5201
          Top = 45.35436
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Fecha: [DATE]'
        end
        object SysMemo3: TfrxMemoView
          Left = 642.5201
          Top = 60.47248
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Hora: [TIME]'
        end
        object MemoTitulo1: TfrxMemoView
          Left = 0
          Top = 100
          Width = 64
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cuenta'
        end
        object MemoTitulo2: TfrxMemoView
          Left = 64
          Top = 100
          Width = 368
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Descripci'#243'n'
        end
        object MemoTitulo3: TfrxMemoView
          Left = 432
          Top = 100
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'D'#233'bito'
        end
        object MemoTitulo4: TfrxMemoView
          Left = 552
          Top = 100
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cr'#233'dito'
        end
        object MemoTitulo5: TfrxMemoView
          Left = 672
          Top = 100
          Width = 68
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Concepto'
        end
        object Line1: TfrxLineView
          Top = 100
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
        object Line2: TfrxLineView
          Top = 116
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
      end
      object GroupHeader1: TfrxGroupHeader
        Top = 200
        Width = 740.409927
        Height = 16
        Condition = 'QryNmMovto."NIT_TERC"'
        object MemoTercero: TfrxMemoView
          Left = 0
          Top = 0
          Width = 64
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = 'TERCERO:'
        end
        object MemoNomTercero: TfrxMemoView
          Left = 64
          Top = 0
          Width = 676
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = '[QryNmMovto."NIT_TERC"] [QryNmMovto."DtfNomNive"]'
        end
      end
      object MasterData1: TfrxMasterData
        Top = 240
        Width = 740.409927
        Height = 16
        DataSetName = 'QryNmMovto'
        OnBeforePrint = frxRNmTerceroMasterData1OnBeforePrint
        object QryNmMovtoCOD_CUEN: TfrxMemoView
          Left = 0
          Top = 0
          Width = 64
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CUEN'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoDtfNmbCuenta: TfrxMemoView
          Left = 64
          Top = 0
          Width = 368
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'DtfNmbCuenta'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValDebito: TfrxMemoView
          Left = 432
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCredito: TfrxMemoView
          Left = 552
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoCOD_CONC: TfrxMemoView
          Left = 672
          Top = 0
          Width = 68
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CONC'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object GroupFooter1: TfrxGroupFooter
        Top = 280
        Width = 740.409927
        Height = 20
        OnBeforePrint = frxRNmTerceroGroupFooter1OnBeforePrint
        OnAfterPrint = frxRNmTerceroGroupFooter1OnAfterPrint
        object MemoSubtotal: TfrxMemoView
          Left = 380
          Top = 0
          Width = 52
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = 'Subtotal:'
        end
        object QRLblSubTotalDebito: TfrxMemoView
          Left = 432
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblSubTotalCredito: TfrxMemoView
          Left = 552
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 320
        Width = 740.409927
        Height = 48
        OnBeforePrint = frxRNmTerceroReportSummary1OnBeforePrint
        object MemoTotal: TfrxMemoView
          Left = 380
          Top = 7
          Width = 52
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'TOTAL:'
        end
        object QRLblTotalDebito: TfrxMemoView
          Left = 432
          Top = 7
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblTotalCredito: TfrxMemoView
          Left = 552
          Top = 7
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object MemoRegistros: TfrxMemoView
          Left = 0
          Top = 32
          Width = 740
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'N'#250'mero de Registros de Detalle: [COUNT(MasterData1,0)]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 900
        Width = 740.409927
        Height = 15.11812
        object Memo3: TfrxMemoView
          Left = 0
          Top = 0
          Width = 151.1812
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          HAlign = haRight
          Text = 'VelmoR: [gStNomProg]'
        end
        object Memo4: TfrxMemoView
          Left = 226.7718
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Usuario: [gStCodUsua]'
        end
        object Memo5: TfrxMemoView
          Left = 415.7483
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Velmor by Quenvar'
        end
        object Memo6: TfrxMemoView
          Left = 604.7248
          Top = 0
          Width = 136.06308
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsItalic]
          Text = 'Halvorix'
        end
      end
    end
  end
  object frxPDFExport1: TfrxPDFExport
    UseFileCache = True
    ShowProgress = True
    OverwritePrompt = False
    DataOnly = False
    PrintOptimized = False
    Outline = False
    Background = False
    HTMLTags = True
    Quality = 95
    Transparency = False
    Author = 'FastReport'
    Subject = 'FastReport PDF export'
    ProtectionFlags = [ePrint, eModify, eCopy, eAnnot]
    HideToolbar = False
    HideMenubar = False
    HideWindowUI = False
    FitWindow = False
    CenterWindow = False
    PrintScaling = False
    PdfA = False
  end
  object frxDesigner1: TfrxDesigner
  end

end
