object VcoOrderModule: TVcoOrderModule
  OldCreateOrder = False
  OnCreate = DataModuleCreate
  Height = 150
  Width = 215
end
