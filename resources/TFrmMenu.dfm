object FrmMenu: TFrmMenu
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsSingle
  Caption = 'Imputación Contable'
  ClientHeight = 306
  ClientWidth = 249
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 249
    Height = 306
    Align = alClient
    TabOrder = 0
    object Panel2: TPanel
      Left = 6
      Top = 11
      Width = 235
      Height = 101
      BevelInner = bvRaised
      BevelOuter = bvLowered
      TabOrder = 0
      object Label1: TLabel
        Left = 88
        Top = 57
        Width = 62
        Height = 19
        Caption = 'Reportes'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Label2: TLabel
        Left = 44
        Top = 77
        Width = 152
        Height = 19
        Caption = 'Imputación Contable'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object PnlVelmoR: TPanel
        Left = 0
        Top = 0
        Width = 235
        Height = 56
        BevelOuter = bvLowered
        TabOrder = 0
        object ImgVelmoR: TImage
          Left = 1
          Top = 1
          Width = 233
          Height = 54
          Hint = 'Acerca de VelmoR'
          Align = alClient
          ParentShowHint = False
          ShowHint = True
          Stretch = True
          Picture.ResourceName = 'VELMORBANNER'
        end
      end
    end
    object RdoGrpOpciones: TRadioGroup
      Left = 10
      Top = 116
      Width = 231
      Height = 142
      Caption = '  Opciones de Reportes  '
      Items.Strings = (
        'Relación Por Cuenta'
        'Por Centro de Costo'
        'Total Por Cuenta'
        'Por Concepto'
        'Por Entidad'
        'Por Tercero')
      TabOrder = 1
    end
    object BitBtnAceptar: TBitBtn
      Left = 21
      Top = 264
      Width = 89
      Height = 30
      Caption = '&Aceptar'
      Default = True
      Glyph.ResourceName = 'BTNACEPTAR'
      ModalResult = 1
      NumGlyphs = 2
      TabOrder = 2
      OnClick = BitBtnAceptarClick
    end
    object BitBtn2: TBitBtn
      Left = 126
      Top = 264
      Width = 93
      Height = 30
      Cancel = True
      Caption = '&Cancelar'
      Glyph.ResourceName = 'BTNCANCELAR'
      ModalResult = 2
      NumGlyphs = 2
      TabOrder = 3
      OnClick = BitBtn2Click
    end
  end
end
