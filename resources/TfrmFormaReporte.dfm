object frmFormaReporte: TfrmFormaReporte
  Left = 0
  Top = 0
  BorderStyle = bsNone
  Caption = 'frmFormaReporte'
  ClientHeight = 460
  ClientWidth = 640
end
