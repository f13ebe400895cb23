inherited RptNmTotalCtas: TRptNmTotalCtas
  inherited QCKReporte: TQuickRep
    DataSet = DtmNmTovex.QryNmMovto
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
        Left = 8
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
        Left = 104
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
        Left = 536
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
        Left = 664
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
    end
    object QRGroup1: TQRGroup
      Left = 38
      Top = 190
      Width = 740
      Height = 0
      Color = clWhite
      Expression = 'QryNmMovto.COD_CUEN'
      FooterBand = QRBndFooter
      Master = QCKReporte
      ReprintOnNewPage = False
      BeforePrint = QRGroup1BeforePrint
    end
    object QRBndFooter: TQRBand
      Left = 38
      Top = 240
      Width = 740
      Height = 16
      BandType = rbGroupFooter
      Color = clWhite
      BeforePrint = QRBndFooterBeforePrint
      object QRDBText1: TQRDBText
        Left = 8
        Top = 0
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
        Top = 0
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
      object QRLblValDebi: TQRLabel
        Left = 472
        Top = 0
        Width = 113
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
      object QRLblValCred: TQRLabel
        Left = 600
        Top = 0
        Width = 113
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
  end
end
