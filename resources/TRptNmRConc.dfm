inherited RptNmRConc: TRptNmRConc
  inherited QCKReporte: TQuickRep
    inherited PageHeaderBand1: TQRBand
      inherited QRDBImgBMP_REPO: TQRDBImage
        Width = 67
        DataSet = DtmNmTovex.QryGnEmpre
      end
      inherited QRDBTxtNOM_EMPR: TQRDBText
        DataSet = DtmNmTovex.QryGnEmpre
      end
      inherited QRLblDescripcion: TQRLabel
        Left = 83
      end
      inherited QRDBTxtNIT_EMPR: TQRDBText
        DataSet = DtmNmTovex.QryGnEmpre
      end
    end
    inherited ColumnHeaderBand1: TQRBand
      Height = 50
      inherited QRLblACT_USUA: TQRLabel
        Left = 748
      end
      inherited QRLblACT_HORA: TQRLabel
        Left = 823
      end
      inherited QRLblACT_ESTA: TQRLabel
        Left = 941
      end
      object QRLabel1: TQRLabel
        Left = 16
        Top = 16
        Width = 33
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Cuenta'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLabel2: TQRLabel
        Left = 112
        Top = 16
        Width = 60
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Descripci'#243'n'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLabel3: TQRLabel
        Left = 552
        Top = 16
        Width = 33
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'D'#233'bito'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLabel4: TQRLabel
        Left = 680
        Top = 16
        Width = 38
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Cr'#233'dito'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
    end
    inherited DetailBand1: TQRBand
      Height = 23
      BeforePrint = DetailBand1BeforePrint
      inherited QRDBTxtACT_USUA: TQRDBText
        Left = 746
      end
      inherited QRDBTxtACT_HORA: TQRDBText
        Left = 821
      end
      inherited QRDBTxtACT_ESTA: TQRDBText
        Left = 940
      end
    end
    inherited SmmBndResumen: TQRBand
      Height = 74
      BeforePrint = SmmBndResumenBeforePrint
      inherited QRLblRegistros: TQRLabel
        Top = 53
      end
      inherited QRSysDatRegistros: TQRSysData
        Top = 53
      end
      object QRLabel6: TQRLabel
        Left = 408
        Top = 8
        Width = 38
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'TOTAL :'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRLblValDebTot: TQRLabel
        Left = 488
        Top = 8
        Width = 112
        Height = 14
        Alignment = taRightJustify
        AutoSize = False
        AutoStretch = False
        Color = clWhite
        Caption = ''
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRLblValCreTot: TQRLabel
        Left = 616
        Top = 8
        Width = 112
        Height = 14
        Alignment = taRightJustify
        AutoSize = False
        AutoStretch = False
        Color = clWhite
        Caption = ''
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
    end
    object QRGroup1: TQRGroup
      Left = 38
      Top = 185
      Width = 740
      Height = 12
      Color = clWhite
      Expression = 'QryNmMovto.COD_CONC'
      FooterBand = QRBndFooter1
      Master = QCKReporte
      ReprintOnNewPage = False
      BeforePrint = QRGroup1BeforePrint
    end
    object QRGroup2: TQRGroup
      Left = 38
      Top = 190
      Width = 740
      Height = 16
      Color = clWhite
      Expression = 'QryNmMovto.COD_CUEN'
      FooterBand = QRBndFooter2
      Master = QCKReporte
      ReprintOnNewPage = False
      BeforePrint = QRGroup2BeforePrint
    end
    object QRBndFooter2: TQRBand
      Left = 38
      Top = 240
      Width = 740
      Height = 19
      BandType = rbGroupFooter
      Color = clWhite
      BeforePrint = QRBndFooter2BeforePrint
      object QRDBText1: TQRDBText
        Left = 8
        Top = 2
        Width = 56
        Height = 14
        DataSet = DtmNmTovex.QryNmMovto
        DataField = 'COD_CUEN'
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRDBText2: TQRDBText
        Left = 96
        Top = 2
        Width = 70
        Height = 14
        DataSet = DtmNmTovex.QryNmMovto
        DataField = 'DtfNmbCuenta'
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLblValDebito: TQRLabel
        Left = 488
        Top = 2
        Width = 112
        Height = 14
        Alignment = taRightJustify
        AutoSize = False
        AutoStretch = False
        Color = clWhite
        Caption = ''
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLblValCredito: TQRLabel
        Left = 616
        Top = 2
        Width = 112
        Height = 14
        Alignment = taRightJustify
        AutoSize = False
        AutoStretch = False
        Color = clWhite
        Caption = ''
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
    end
    object QRBndFooter1: TQRBand
      Left = 38
      Top = 260
      Width = 740
      Height = 40
      BandType = rbGroupFooter
      Color = clWhite
      BeforePrint = QRBndFooter1BeforePrint
      object QRLabel5: TQRLabel
        Left = 8
        Top = 2
        Width = 112
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Total por Concepto :'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRDBText3: TQRDBText
        Left = 128
        Top = 2
        Width = 53
        Height = 14
        DataSet = DtmNmTovex.QryNmMovto
        DataField = 'cod_conc'
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRDBText4: TQRDBText
        Left = 184
        Top = 2
        Width = 94
        Height = 14
        DataSet = DtmNmTovex.QryNmMovto
        DataField = 'DtfNmbConcepto'
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRLblValDebConc: TQRLabel
        Left = 488
        Top = 2
        Width = 111
        Height = 14
        Alignment = taRightJustify
        AutoSize = False
        AutoStretch = False
        Color = clWhite
        Caption = ''
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRLblValCreConc: TQRLabel
        Left = 616
        Top = 2
        Width = 111
        Height = 14
        Alignment = taRightJustify
        AutoSize = False
        AutoStretch = False
        Color = clWhite
        Caption = ''
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
    end
  end
end
