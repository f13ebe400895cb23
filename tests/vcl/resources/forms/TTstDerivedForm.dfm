inherited TstDerived: TTstDerivedForm
  Caption = 'Derived form'
  inherited PnlStatus: TTstControl
    inherited PnlHint: TTstControl
      Font.Style = [fsBold, fsItalic]
    end
    object BtnMore: TTstControl
      Caption = 'More'
      OnClick = ExtraClick
    end
  end
  inherited BtnOk: TTstControl
    Buddy = BtnMore
    Columns = <
      item
        Width = 10
      end
      item
        Width = 20
      end>
  end
end
