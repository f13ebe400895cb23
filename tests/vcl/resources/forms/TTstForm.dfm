object TstForm: TTstForm
  Caption = 'Base form'
  Left = 10
  OnShow = FormShow
  object PnlStatus: TTstControl
    Align = alTop
    Color = clBtnFace
    object PnlHint: TTstControl
      Caption = 'Hint'
      Font.Style = [fsItalic]
      Font.Size = 8
    end
  end
  object BtnOk: TTstControl
    Caption = 'OK'
    OnClick = BtnClick
    Buddy = PnlStatus
    Columns = <
      item
        Width = 64
      end>
  end
end
