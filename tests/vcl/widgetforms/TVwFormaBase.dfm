object frmVwBase: TVwFormaBase
  Left = 0
  Top = 0
  Align = alClient
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsNone
  Caption = 'GESTION FINANCIERA - Modulo - programa'
  ClientHeight = 450
  ClientWidth = 690
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clBlack
  Font.Height = -11
  Font.Name = 'Arial'
  Font.Style = []
  KeyPreview = True
  Menu = MnPrincipal
  Visible = True
  OnClose = FormClose
  OnCreate = GnParaRepFormCreate
  OnDestroy = FormDestroy
  OnKeyPress = FormKeyPress
  OnShow = FormCreate
  PixelsPerInch = 96
  TextHeight = 14
  object GridPanel1: TGridPanel
    Left = 0
    Top = 0
    Width = 690
    Height = 63
    Align = alTop
    BevelOuter = bvNone
    ColumnCollection = <
      item
        Value = 100.000000000000000000
      end
      item
        SizeStyle = ssAbsolute
        Value = 185.000000000000000000
      end>
    ControlCollection = <
      item
        Column = 0
        Control = PnlMenu
        Row = 0
      end
      item
        Column = 1
        Control = PnlVelmoR
        Row = 0
      end>
    RowCollection = <
      item
        Value = 100.000000000000000000
      end>
    TabOrder = 0
    object PnlMenu: TPanel
      Align = alClient
      BevelOuter = bvNone
      TabOrder = 0
      object cmbEmpresa: TComboBox
        Left = 10
        Top = 19
        Width = 444
        Height = 22
        Style = csDropDownList
        Color = clInfoBk
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        TabOrder = 0
        OnChange = cmbEmpresaChange
      end
    end
    object PnlVelmoR: TPanel
      Align = alClient
      BevelOuter = bvLowered
      TabOrder = 1
      object ImgVelmor: TImage
        Left = 1
        Top = 1
        Width = 183
        Height = 61
        Hint = 'Acerca de VelmoR'
        Align = alClient
        ParentShowHint = False
        ShowHint = True
        Stretch = True
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
        Picture.Data = {
          07544269746D6170F6060000424DF60600000000000036000000280000001800
          0000180000000100180000000000C0060000130B0000130B0000000000000000
          0000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          2828AA2828AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFF2828AA2828AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AA2828AA2828AA2828AAFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AA2828
          AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA
          2828AA2828AA2828AA2828AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFF2828AA2828AA2828AAFFFFFFFFFFFF2828AA2828AA2828AAFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFF2828AA2828AA2828AA2828AAFFFFFFFFFFFF2828AA2828AA28
          28AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AAFFFFFFFFFFFFFFFF
          FFFFFFFF2828AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AA2828AA
          FFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AA2828AAFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA28
          28AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AA
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FF2828AA2828AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF28
          28AA2828AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFF2828AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AA2828AAFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AA2828AAFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AAFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA
          2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828
          AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFF2828AA2828AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFF2828AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AAFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFF2828AA2828AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828
          AA2828AAFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AAFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFF2828AA2828AA2828AAFFFFFFFFFFFFFFFFFF2828AA2828AA2828AA2828
          AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AA2828AAFFFFFFFFFFFF2828AA
          2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AAFF
          FFFF2828AA2828AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828
          AA2828AA2828AA2828AA2828AA2828AA2828AAFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFF2828AA2828AA2828AA2828AA2828AA2828AAFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA2828AA2828AA2828AA2828AA
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
          FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF2828AA28
          28AA}
      end
    end
  end
  object PnlFrmPrncpal: TPanel
    Left = 0
    Top = 63
    Width = 690
    Height = 365
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 1
    object Panel2: TPanel
      Left = 0
      Top = 0
      Width = 690
      Height = 365
      Align = alClient
      BevelInner = bvLowered
      BorderWidth = 4
      TabOrder = 0
      object ScBFrm: TScrollBox
        Left = 6
        Top = 6
        Width = 678
        Height = 300
        Align = alTop
        AutoScroll = False
        BorderStyle = bsNone
        VertScrollBar.Visible = False
        TabOrder = 0
        object Label1: TLabel
          Left = 24
          Top = 14
          Width = 93
          Height = 14
          Caption = 'Subt'#237'tulo Reporte'
        end
        object EdtTitulo: TEdit
          Left = 24
          Top = 32
          Width = 400
          Height = 22
          TabOrder = 0
        end
      end
      object PnlOkCancel: TPanel
        Left = 180
        Top = 312
        Width = 327
        Height = 43
        BevelOuter = bvLowered
        TabOrder = 1
        object BitBtnPrelimin: TBitBtn
          Left = 8
          Top = 9
          Width = 100
          Height = 25
          Hint = 'Presentaci'#243'n Preliminar'
          Caption = '&Preliminar'
          Default = True
          TabOrder = 0
          OnMouseEnter = ObjectMouseEnter
          OnMouseLeave = ObjectMouseLeave
        end
        object BitBtnImprimir: TBitBtn
          Left = 112
          Top = 9
          Width = 100
          Height = 25
          Hint = 'Imprimir'
          Caption = '&Imprimir'
          ModalResult = 1
          TabOrder = 1
          OnMouseEnter = ObjectMouseEnter
          OnMouseLeave = ObjectMouseLeave
        end
        object BitBtnAyuda: TBitBtn
          Left = 216
          Top = 9
          Width = 100
          Height = 25
          Hint = 'Ayuda'
          Caption = 'Ay&uda'
          Kind = bkHelp
          TabOrder = 2
          Visible = False
        end
        object BitBtnCancelar: TBitBtn
          Left = 216
          Top = 9
          Width = 100
          Height = 25
          Hint = 'Cancelar Proceso'
          Caption = '&Cancelar'
          Kind = bkCancel
          ShowHint = True
          TabOrder = 3
          Visible = False
        end
      end
    end
  end
  object PnlStatus: TPanel
    Left = 0
    Top = 428
    Width = 690
    Height = 22
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 2
    object PnlHint: TPanel
      Left = 3
      Top = 2
      Width = 270
      Height = 17
      Alignment = taLeftJustify
      BevelInner = bvLowered
      BevelOuter = bvSpace
      Caption = 'VelmoR - Reportes'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clBlack
      Font.Height = -11
      Font.Name = 'Arial'
      Font.Style = [fsItalic]
      ParentFont = False
      TabOrder = 0
    end
    object pnlEmpresa: TPanel
      Left = 273
      Top = 2
      Width = 97
      Height = 17
      BevelInner = bvLowered
      BevelOuter = bvSpace
      TabOrder = 1
    end
    object pnlUsuario: TPanel
      Left = 370
      Top = 2
      Width = 212
      Height = 17
      BevelInner = bvLowered
      BevelOuter = bvSpace
      TabOrder = 2
    end
    object pnlPrograma: TPanel
      Left = 582
      Top = 2
      Width = 73
      Height = 17
      BevelInner = bvLowered
      BevelOuter = bvSpace
      TabOrder = 3
    end
    object pnlMotor: TPanel
      Left = 655
      Top = 2
      Width = 10
      Height = 17
      BevelInner = bvLowered
      BevelOuter = bvSpace
      ParentBackground = False
      TabOrder = 4
    end
  end
  object MnPrincipal: TMainMenu
    Left = 608
    Top = 72
    object Archivo1: TMenuItem
      Caption = '&Archivo'
      object PresentacinPreliminar1: TMenuItem
        Caption = 'Presentaci'#243'n Preliminar'
      end
      object PrepararPgina1: TMenuItem
        Caption = 'Preparar P'#225'gina ...'
      end
      object Imprimir1: TMenuItem
        Caption = 'Imprimir ...'
      end
    end
    object Exportar1: TMenuItem
      Caption = 'E&xportar'
      object Texto1: TMenuItem
        Caption = 'Texto'
      end
      object Dbase1: TMenuItem
        Caption = 'Dbase'
      end
      object Paradox1: TMenuItem
        Caption = 'Paradox'
      end
    end
    object InfoBde: TMenuItem
    end
  end
  object ApplicationEvents: TApplicationEvents
    OnModalBegin = ApplicationEventsModalBegin
    OnModalEnd = ApplicationEventsModalEnd
  end
end
