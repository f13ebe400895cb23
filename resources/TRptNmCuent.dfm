inherited RptNmCuent: TRptNmCuent
  inherited QCKReporte: TQuickRep
    Width = 1056
    Height = 816
    Page.Orientation = poLandscape
    inherited PageHeaderBand1: TQRBand
      Width = 980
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
      Width = 980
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
        Width = 60
        Height = 14
        Alignment = taLeftJustify
        AutoSize = True
        AutoStretch = False
        Color = clWhite
        Caption = 'Ctro. Costo'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        Transparent = False
        WordWrap = True
      end
      object QRLabel2: TQRLabel
        Left = 80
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
      object QRLabel3: TQRLabel
        Left = 160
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
      object QRLabel4: TQRLabel
        Left = 504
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
      object QRLabel5: TQRLabel
        Left = 616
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
      object QRLabel6: TQRLabel
        Left = 688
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
      Width = 980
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
      object QRDBText1: TQRDBText
        Left = 8
        Top = 5
        Width = 49
        Height = 14
        DataSet = DtmNmTovex.QryNmMovto
        DataField = 'cod_ccos'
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
        Left = 72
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
        Left = 152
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
        Left = 434
        Top = 6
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
        Left = 552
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
      object QRDBText6: TQRDBText
        Left = 680
        Top = 5
        Width = 57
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
      Width = 980
      Height = 60
      BeforePrint = SmmBndResumenBeforePrint
      inherited QRLblRegistros: TQRLabel
        Top = 37
      end
      inherited QRSysDatRegistros: TQRSysData
        Top = 37
      end
      object QRLabel7: TQRLabel
        Left = 360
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
        Left = 432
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
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
      object QRLblTotalCredito: TQRLabel
        Left = 552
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
        Font.Style = [fsBold]
        Transparent = False
        WordWrap = True
      end
    end
    inherited PageFooterBand1: TQRBand
      Width = 980
    end
  end
end
