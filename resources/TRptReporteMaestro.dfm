object RptReporteMaestro: TRptReporteMaestro
  Left = 0
  Top = 0
  Width = 870
  Height = 640
  Caption = 'RptReporteMaestro'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object QCKReporte: TQuickRep
    Left = 8
    Top = 8
    Width = 816
    Height = 1056
    BeforePrint = QCKReporteBeforePrint
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Arial'
    Font.Style = []
    Options = [FirstPageHeader, LastPageFooter]
    Page.PaperSize = Letter
    Page.Orientation = poPortrait
    Page.LeftMargin = 10
    Page.RightMargin = 10
    Page.TopMargin = 10
    Page.BottomMargin = 10
    Page.Columns = 1
    Page.ColumnSpace = 0
    Page.Continuous = False
    PrinterSettings.Copies = 1
    PrinterSettings.OutputBin = First
    PrinterSettings.Duplex = False
    PrinterSettings.FirstPage = 0
    PrinterSettings.LastPage = 0
    PrinterSettings.UseStandardprinter = False
    PrinterSettings.UseCustomBinCode = False
    PrinterSettings.CustomBinCode = 0
    PrinterSettings.ExtendedDuplex = 0
    PrinterSettings.UseCustomPaperCode = False
    PrinterSettings.CustomPaperCode = 0
    PrinterSettings.PrintMetaFile = False
    PrinterSettings.PrintQuality = 0
    PrinterSettings.Collate = 0
    PrinterSettings.ColorOption = 0
    PrintIfEmpty = False
    ReportTitle = ''
    PrevInitialZoom = qrZoomToFit
    PreviewDefaultSaveType = stQRP
    PreviewLeft = 0
    PreviewTop = 0
    PreviewWidth = 500
    PreviewHeight = 500
    PrevFormStyle = fsNormal
    PreviewInitialState = wsNormal
    Units = MM
    Zoom = 100
    object PageHeaderBand1: TQRBand
      Left = 38
      Top = 38
      Width = 740
      Height = 93
      BandType = rbPageHeader
      Color = clWhite
      object QRDBImgBMP_REPO: TQRDBImage
        Left = 2
        Top = 1
        Width = 74
        Height = 86
        DataSet = QryEmpresa
        DataField = 'BMP_REPO'
      end
      object QRDBTxtNOM_EMPR: TQRDBText
        Left = 80
        Top = 15
        Width = 92
        Height = 18
        DataSet = QryEmpresa
        DataField = 'NOM_EMPR'
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -15
        Font.Name = 'Times New Roman'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRSysDatReportTitle: TQRSysData
        Left = 80
        Top = 35
        Width = 69
        Height = 16
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -12
        Font.Name = 'Times New Roman'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
        Data = qrsReportTitle
      end
      object QRLblDescripcion: TQRLabel
        Left = 80
        Top = 52
        Width = 119
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Descripcion Informe    '
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Times New Roman'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRLblNIT: TQRLabel
        Left = 441
        Top = 18
        Width = 23
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'NIT:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Times New Roman'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRDBTxtNIT_EMPR: TQRDBText
        Left = 470
        Top = 18
        Width = 56
        Height = 14
        DataSet = QryEmpresa
        DataField = 'NIT_EMPR'
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Times New Roman'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRLblPagina: TQRLabel
        Left = 661
        Top = 5
        Width = 32
        Height = 13
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'P'#225'gina:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -9
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRSysDatPagina: TQRSysData
        Left = 695
        Top = 5
        Width = 33
        Height = 13
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -9
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
        Data = qrsPageNumber
      end
      object QRLblFecha: TQRLabel
        Left = 661
        Top = 20
        Width = 30
        Height = 13
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Fecha:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -9
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRSysDatFecha: TQRSysData
        Left = 695
        Top = 20
        Width = 27
        Height = 13
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -9
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
        Data = qrsDate
      end
      object QRLblHora: TQRLabel
        Left = 661
        Top = 35
        Width = 24
        Height = 13
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Hora:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -9
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRSysDatHora: TQRSysData
        Left = 695
        Top = 35
        Width = 27
        Height = 13
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -9
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
        Data = qrsTime
      end
    end
    object ColumnHeaderBand1: TQRBand
      Left = 38
      Top = 131
      Width = 740
      Height = 50
      BandType = rbColumnHeader
      Color = clWhite
      object QRShpLineaSuperior: TQRShape
        Left = 0
        Top = 1
        Width = 750
        Height = 3
        Shape = qrsHorLine
        Pen.Width = 3
      end
      object QRShpLineaInferior: TQRShape
        Left = 0
        Top = 36
        Width = 750
        Height = 3
        Shape = qrsHorLine
        Pen.Width = 3
      end
      object QRLblACT_USUA: TQRLabel
        Left = 516
        Top = 14
        Width = 37
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Usuario'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLblACT_HORA: TQRLabel
        Left = 591
        Top = 14
        Width = 24
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Hora'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLblACT_ESTA: TQRLabel
        Left = 719
        Top = 14
        Width = 18
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Op.'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
    end
    object DetailBand1: TQRBand
      Left = 38
      Top = 200
      Width = 740
      Height = 23
      BandType = rbDetail
      Color = clWhite
      object QRDBTxtACT_USUA: TQRDBText
        Left = 514
        Top = 1
        Width = 74
        Height = 17
        Alignment = taLeftJustify
        AutoSize = False
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -13
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRDBTxtACT_HORA: TQRDBText
        Left = 589
        Top = 1
        Width = 130
        Height = 17
        Alignment = taLeftJustify
        AutoSize = False
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -13
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRDBTxtACT_ESTA: TQRDBText
        Left = 719
        Top = 1
        Width = 19
        Height = 17
        Alignment = taLeftJustify
        AutoSize = False
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -13
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
    end
    object SmmBndResumen: TQRBand
      Left = 38
      Top = 300
      Width = 740
      Height = 27
      BandType = rbSummary
      Color = clWhite
      object QRLblRegistros: TQRLabel
        Left = 430
        Top = 5
        Width = 189
        Height = 17
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'N'#250'mero de Registros de Detalle:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -13
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRSysDatRegistros: TQRSysData
        Left = 628
        Top = 5
        Width = 78
        Height = 17
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -13
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
        Data = qrsDetailCount
      end
    end
    object PageFooterBand1: TQRBand
      Left = 38
      Top = 340
      Width = 740
      Height = 41
      BandType = rbPageFooter
      Color = clWhite
      object QRLblVelmoR: TQRLabel
        Left = 12
        Top = 7
        Width = 50
        Height = 15
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'VelmoR:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Courier New'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLblNomProg: TQRLabel
        Left = 66
        Top = 7
        Width = 64
        Height = 15
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Programa '
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Courier New'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLblUsuario: TQRLabel
        Left = 153
        Top = 7
        Width = 57
        Height = 15
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Usuario:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Courier New'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLblNomUsua: TQRLabel
        Left = 214
        Top = 7
        Width = 99
        Height = 15
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Nombre Usuario'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Courier New'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLblFFecha: TQRLabel
        Left = 360
        Top = 7
        Width = 99
        Height = 15
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Formato Fecha:'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Courier New'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLblForFecha: TQRLabel
        Left = 465
        Top = 7
        Width = 92
        Height = 15
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Formato Fecha'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Courier New'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRHalvorix: TQRLabel
        Left = 617
        Top = 7
        Width = 85
        Height = 16
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Halvorix'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Courier New'
        Font.Style = [fsItalic]
        Transparent = False
        WordWrap = True
      end
    end
  end
  object QryEmpresa: SClientDataSet
    CommandText = ' SELECT NOM_EMPR, NIT_EMPR, BMP_REPO  FROM GN_EMPRE  WHERE COD_EMPR = :CODEMPR '#13#10
    Params = <
      item
        DataType = ftUnknown
        Name = 'CODEMPR'
        ParamType = ptUnknown
      end>
    ProviderName = 'DtsPEmpresa'
    SQL.Strings = (
      ' SELECT NOM_EMPR, NIT_EMPR, BMP_REPO  FROM GN_EMPRE  WHERE COD_EMPR = :CODEMPR ')
    Company = 0
    SAuditFields = True
    Left = 40
    Top = 600
  end
  object QryTemp: SClientDataSet
    ProviderName = 'DtsPTemporal'
    Company = 0
    SAuditFields = True
  end
  object PrinterSetupDialog1: TPrinterSetupDialog
  end
  object QRTextFilter1: TQRTextFilter
    TextEncoding = DefaultEncoding
  end
  object QRHTMLFilter1: TQRHTMLFilter
    MultiPage = False
    PageLinks = False
    FirstLastLinks = False
    ConcatCount = 1
    FinalPage = 0
    LinkFont.Charset = DEFAULT_CHARSET
    LinkFont.Color = clWindowText
    LinkFont.Height = -16
    LinkFont.Name = 'Arial'
    LinkFont.Style = []
    TextEncoding = ANSIEncoding
  end
  object QRCSVFilter1: TQRCSVFilter
    Separator = ','
    TextEncoding = DefaultEncoding
  end
end
