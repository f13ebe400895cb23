inherited RptNmREnti: TRptNmREnti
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
        Left = 24
        Top = 12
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
        Top = 12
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
        Left = 557
        Top = 12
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
        Top = 12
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
      Height = 17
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
      object QRDBText3: TQRDBText
        Left = 8
        Top = 1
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
      object QRDBText4: TQRDBText
        Left = 104
        Top = 1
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
        Left = 488
        Top = 1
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
        Left = 616
        Top = 1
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
    inherited SmmBndResumen: TQRBand
      Height = 91
      BeforePrint = SmmBndResumenBeforePrint
      inherited QRLblRegistros: TQRLabel
        Top = 61
      end
      inherited QRSysDatRegistros: TQRSysData
        Top = 61
      end
      object QRLabel7: TQRLabel
        Left = 376
        Top = 20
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
      object QRLblValDebiTota: TQRLabel
        Left = 488
        Top = 20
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
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRLblValCredTota: TQRLabel
        Left = 616
        Top = 20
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
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
    end
    object QRGroup1: TQRGroup
      Left = 38
      Top = 190
      Width = 740
      Height = 16
      Color = clWhite
      Expression = 'QryNmMovto.COD_CONC'
      FooterBand = QRBndFooter
      Master = QCKReporte
      ReprintOnNewPage = False
      AfterPrint = QRGroup1AfterPrint
      object QRLabel5: TQRLabel
        Left = 8
        Top = 0
        Width = 49
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Entidad :'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRDBText1: TQRDBText
        Left = 64
        Top = 0
        Width = 61
        Height = 14
        DataSet = DtmNmTovex.QryNmMovto
        DataField = 'COD_CONC'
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
      object QRDBText2: TQRDBText
        Left = 128
        Top = 0
        Width = 81
        Height = 14
        DataSet = DtmNmTovex.QryNmMovto
        DataField = 'DtfNmbEntidad'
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
    end
    object QRBndFooter: TQRBand
      Left = 38
      Top = 240
      Width = 740
      Height = 36
      BandType = rbGroupFooter
      Color = clWhite
      BeforePrint = QRBndFooterBeforePrint
      AfterPrint = QRBndFooterAfterPrint
      object QRLabel6: TQRLabel
        Left = 360
        Top = 2
        Width = 110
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
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLblValDebiConc: TQRLabel
        Left = 488
        Top = 2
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
      object QRLblValCredConc: TQRLabel
        Left = 616
        Top = 2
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
