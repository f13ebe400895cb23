object VcoOrderForm: TVcoOrderForm
  Caption = 'Order'
  OldCreateOrder = False
  Scaled = False
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 14
end
