inherited RptNmTercero: TRptNmTercero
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
        Left = 8
        Top = 13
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
        Top = 13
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
        Left = 488
        Top = 13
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
        Left = 600
        Top = 13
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
      object QRLabel5: TQRLabel
        Left = 664
        Top = 13
        Width = 44
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Concepto'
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
      object QRDBText2: TQRDBText
        Left = 8
        Top = 5
        Width = 49
        Height = 14
        DataSet = DtmNmTovex.QryNmMovto
        DataField = 'cod_cuen'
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
      object QRDBText3: TQRDBText
        Left = 88
        Top = 5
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
        Left = 420
        Top = 5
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
        Left = 540
        Top = 5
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
      object QRDBText1: TQRDBText
        Left = 660
        Top = 5
        Width = 49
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
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
    end
    inherited SmmBndResumen: TQRBand
      Height = 81
      BeforePrint = SmmBndResumenBeforePrint
      inherited QRLblRegistros: TQRLabel
        Left = 433
        Top = 65
      end
      inherited QRSysDatRegistros: TQRSysData
        Top = 61
      end
      object QRLabel8: TQRLabel
        Left = 320
        Top = 5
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
      object QRLblTotalDebito: TQRLabel
        Left = 420
        Top = 5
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
      object QRLblTotalCredito: TQRLabel
        Left = 540
        Top = 5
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
    object QRGroup1: TQRGroup
      Left = 38
      Top = 190
      Width = 740
      Height = 25
      Color = clWhite
      Expression = 'QryNmMovto.NIT_TERC'
      FooterBand = QRBndFooter
      Master = QCKReporte
      ReprintOnNewPage = False
      BeforePrint = QRGroup1BeforePrint
      object QRLabel6: TQRLabel
        Left = 8
        Top = 5
        Width = 49
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'TERCERO :'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRDBText4: TQRDBText
        Left = 72
        Top = 5
        Width = 43
        Height = 14
        DataSet = DtmNmTovex.QryNmMovto
        DataField = 'nit_terc'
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
      object QRLblNomNive: TQRLabel
        Left = 152
        Top = 5
        Width = 81
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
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
    object QRBndFooter: TQRBand
      Left = 38
      Top = 240
      Width = 740
      Height = 40
      BandType = rbGroupFooter
      Color = clWhite
      BeforePrint = QRBndFooterBeforePrint
      object QRLabel7: TQRLabel
        Left = 320
        Top = 5
        Width = 55
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Subtotal :'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRLblSubTotalDebito: TQRLabel
        Left = 420
        Top = 5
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
      object QRLblSubTotalCredito: TQRLabel
        Left = 540
        Top = 5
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
  end
end
