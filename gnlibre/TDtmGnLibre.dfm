object DtmGnLibre: TDtmGnLibre
  Left = 192
  Top = 114
  Height = 480
  Width = 696
  object QryPais: SClientDataSet
    Filter = 'cod_pais > 0'
    Filtered = True
    SQL.Strings = (
      'select * from gn_paise')
    Company = 0
    SAuditFields = False
    Left = 32
    Top = 16
    object QryPaiscod_pais: TSmallintField
      DisplayLabel = 'Pais'
      FieldName = 'cod_pais'
    end
    object QryPaisnom_pais: TStringField
      DisplayLabel = 'Nombre Pais'
      FieldName = 'nom_pais'
      Size = 40
    end
    object QryPaisabr_pais: TStringField
      FieldName = 'abr_pais'
      Size = 8
    end
    object QryPaisind_pais: TIntegerField
      FieldName = 'ind_pais'
    end
    object QryPaiscod_mone: TSmallintField
      FieldName = 'cod_mone'
    end
    object QryPaisact_usua: TStringField
      FieldName = 'act_usua'
      Size = 8
    end
    object QryPaisact_hora: TDateTimeField
      FieldName = 'act_hora'
    end
    object QryPaisact_esta: TStringField
      FieldName = 'act_esta'
      Size = 1
    end
  end
  object QryDpto: SClientDataSet
    Filter = 'cod_dpto > 0'
    Filtered = True
    SQL.Strings = (
      'select  cod_pais,cod_dpto,nom_mpio from gn_divip where  cod_mpio =  0')
    Company = 0
    SAuditFields = False
    Left = 104
    Top = 16
    object QryDptocod_dpto: TSmallintField
      FieldName = 'cod_dpto'
    end
    object QryDptonom_mpio: TStringField
      DisplayLabel = 'Nombre Departamento'
      FieldName = 'nom_mpio'
      Size = 30
    end
    object QryDptocod_pais: TSmallintField
      FieldName = 'cod_pais'
    end
  end
  object QryMpio: SClientDataSet
    Filter = 'cod_mpio > 0'
    Filtered = True
    SQL.Strings = (
      'select   cod_pais,cod_dpto,cod_mpio,nom_mpio from gn_divip where   cod_mpio  >  0 and cod_loca = 0')
    Company = 0
    SAuditFields = False
    Left = 176
    Top = 16
    object QryMpiocod_pais: TSmallintField
      FieldName = 'cod_pais'
    end
    object QryMpiocod_dpto: TSmallintField
      FieldName = 'cod_dpto'
    end
    object QryMpiocod_mpio: TSmallintField
      FieldName = 'cod_mpio'
    end
    object QryMpionom_mpio: TStringField
      FieldName = 'nom_mpio'
      Size = 30
    end
  end
  object QryLoca: SClientDataSet
    Filter = 'cod_loca > 0'
    Filtered = True
    SQL.Strings = (
      'select cod_pais,cod_dpto,cod_mpio,cod_loca,nom_mpio from gn_divip where cod_loca > 0')
    Company = 0
    SAuditFields = False
    Left = 248
    Top = 16
  end
  object DBGnLibre: SDatabase
    Params.Strings = (
      'DATABASE=VELMOR'
      'USER_NAME=VELMOR'
      'DriverID=MSSQL')
    LoginPrompt = False
    STransac = False
    SIsolationLevel = 0
    BeforeConnect = DBGnLibreBeforeConnect
    AfterConnect = DBGnLibreAfterConnect
    Left = 32
    Top = 96
  end
  object QryTemporal: SQuery
    Database = DBGnLibre
  end
  object QryInsGnDloge: SQuery
    Database = DBGnLibre
  end
  object QryUpdGnDloge: SQuery
    Database = DBGnLibre
  end
  object QryGnProgr: SQuery
    Database = DBGnLibre
    SQL.Strings = (
      'SELECT COD_PROG'
      'FROM GN_PROGR'
      'WHERE UPPER (COD_PROG) = UPPER (:PSTCODPROG)')
    Params = <
      item
        DataType = ftString
        Name = 'PSTCODPROG'
        ParamType = ptInput
      end>
  end
  object QryGnDlogeCount: SQuery
    Database = DBGnLibre
    SQL.Strings = (
      'SELECT COUNT(COD_EMPR) AS CONTEO'
      'FROM GN_DLOGE'
      'WHERE COD_EMPR = :PSM_COD_EMPR'
      '  AND RMT_LOGP = :PIN_RMT_LOGP'
      '  AND UPPER(RTRIM(COD_USUA)) = UPPER(:PST_COD_USUA)'
      '  AND UPPER(RTRIM(COD_PROG)) = UPPER(:PST_COD_PROG)'
      '  AND RMT_THRD = :PIN_RMT_THRD')
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftInteger
        Name = 'PIN_RMT_LOGP'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'PST_COD_USUA'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'PST_COD_PROG'
        ParamType = ptInput
      end
      item
        DataType = ftInteger
        Name = 'PIN_RMT_THRD'
        ParamType = ptInput
      end>
  end
  object QryGnDlogeIns: SQuery
    Database = DBGnLibre
  end
  object QryInsGnDlogeCache: TADQuery
    Connection = DBGnLibre
    CachedUpdates = True
    UpdateTableName = 'GN_DLOGE'
    AutoIncField = 'RMT_ERRO'
    SQL.Strings = (
      'SELECT ACT_USUA, ACT_HORA, ACT_ESTA,'
      'COD_EMPR, RMT_LOGP, COD_USUA,'
      'COD_PROG, FEC_PROC, RMT_ERRO,'
      'RMT_THRD, TXT_ERRO'
      'FROM GN_DLOGE'
      'WHERE 1 = 0')
    object QryInsGnDlogeCacheACT_USUA: TStringField
      FieldName = 'ACT_USUA'
      Required = True
      Size = 8
    end
    object QryInsGnDlogeCacheACT_HORA: TDateTimeField
      FieldName = 'ACT_HORA'
      Required = True
    end
    object QryInsGnDlogeCacheACT_ESTA: TStringField
      FieldName = 'ACT_ESTA'
      Required = True
      FixedChar = True
      Size = 1
    end
    object QryInsGnDlogeCacheCOD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
      Required = True
    end
    object QryInsGnDlogeCacheRMT_LOGP: TIntegerField
      FieldName = 'RMT_LOGP'
      Required = True
    end
    object QryInsGnDlogeCacheCOD_USUA: TStringField
      FieldName = 'COD_USUA'
      Required = True
      FixedChar = True
      Size = 8
    end
    object QryInsGnDlogeCacheCOD_PROG: TStringField
      FieldName = 'COD_PROG'
      Required = True
      FixedChar = True
      Size = 8
    end
    object QryInsGnDlogeCacheFEC_PROC: TDateTimeField
      FieldName = 'FEC_PROC'
      Required = True
    end
    object QryInsGnDlogeCacheRMT_ERRO: TAutoIncField
      FieldName = 'RMT_ERRO'
    end
    object QryInsGnDlogeCacheRMT_THRD: TIntegerField
      FieldName = 'RMT_THRD'
      Required = True
    end
    object QryInsGnDlogeCacheTXT_ERRO: TMemoField
      FieldName = 'TXT_ERRO'
    end
  end
  object CdsRptErrores: TClientDataSet
    object CdsRptErroresTXT_ERRO: TStringField
      FieldName = 'TXT_ERRO'
      Size = 1024
    end
  end
  object CdsRptErrorAux: TClientDataSet
  end
  object QryGnDloge: SClientDataSet
    ProviderName = 'DtsPGnDloge'
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftInteger
        Name = 'PIN_RMT_LOGP'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'PST_COD_PROG'
        ParamType = ptInput
      end>
    object QryGnDlogeCOD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
      Required = True
    end
    object QryGnDlogeRMT_LOGP: TIntegerField
      FieldName = 'RMT_LOGP'
      Required = True
    end
    object QryGnDlogeCOD_USUA: TStringField
      FieldName = 'COD_USUA'
      Required = True
      FixedChar = True
      Size = 8
    end
    object QryGnDlogeCOD_PROG: TStringField
      FieldName = 'COD_PROG'
      Required = True
      FixedChar = True
      Size = 8
    end
    object QryGnDlogeFEC_PROC: TDateTimeField
      FieldName = 'FEC_PROC'
      Required = True
    end
    object QryGnDlogeRMT_ERRO: TIntegerField
      FieldName = 'RMT_ERRO'
      Required = True
    end
    object QryGnDlogeTXT_ERRO: TMemoField
      FieldName = 'TXT_ERRO'
    end
  end
  object frxDtsErrorres: TfrxDBDataset
    UserName = 'CdsRptErrores'
    DataSet = CdsRptErrores
    CloseDataSource = False
    BCDToCurrency = False
    FieldAliases.Strings = (
      'TXT_ERRO=TXT_ERRO')
  end
  object frxDtsGnDloge: TfrxDBDataset
    UserName = 'QryGnDloge'
    DataSet = QryGnDloge
    CloseDataSource = False
    BCDToCurrency = False
    FieldAliases.Strings = (
      'COD_EMPR=COD_EMPR'
      'RMT_LOGP=RMT_LOGP'
      'COD_USUA=COD_USUA'
      'COD_PROG=COD_PROG'
      'FEC_PROC=FEC_PROC'
      'RMT_ERRO=RMT_ERRO'
      'TXT_ERRO=TXT_ERRO')
  end
  object frxDtsGnEmpre: TfrxDBDataset
    UserName = 'QryGnEmpre'
    CloseDataSource = False
    BCDToCurrency = False
    FieldAliases.Strings = (
      'NOM_EMPR=NOM_EMPR'
      'NIT_EMPR=NIT_EMPR'
      'PAI_EMPR=PAI_EMPR'
      'BMP_REPO=BMP_REPO')
  end
  object RptErrores: TfrxReport
    Title = 'Reporte Errores'
    DataSets.Strings = ('CdsRptErrores' 'QryGnDloge' 'QryGnEmpre')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStDateFormat' 'gStNomProg' 'gStRptDefinicion' 'gStTituloReporte' ' Reporte' 'gSmCodEmpr')
    OnGetValue = RptErroresGetValue
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    object Page1: TfrxReportPage
      PaperWidth = 215.9
      PaperHeight = 279.4
      PaperSize = 1
      Orientation = poPortrait
      LeftMargin = 10
      RightMargin = 10
      TopMargin = 10
      BottomMargin = 10
      object PageHeader1: TfrxPageHeader
        Height = 94.48825
        Width = 740.409927
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 94.48825
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
          Transparent = False
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 11.33859
          Width = 453.5436
          Height = 18.89765
          StretchMode = smMaxHeight
          Font.Name = 'Arial'
          Font.Height = -13
          Font.Style = [fsBold]
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 415.7483
          Top = 30.23624
          Width = 188.9765
          Height = 15.11812
          ShiftMode = smWhenOverlapped
          Font.Name = 'Arial'
          Font.Height = -11
          Font.Style = [fsBold]
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Memo2: TfrxMemoView
          Left = 151.1812
          Top = 45.23624
          Width = 453.5436
          Height = 15.11812
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Font.Name = 'Arial'
          Font.Height = -11
          Font.Style = [fsBold]
          Text = '[gStTituloReporte]'
        end
        object Memo1: TfrxMemoView
          Left = 151.1812
          Top = 60.35436
          Width = 453.5436
          Height = 15.11812
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Font.Name = 'Arial'
          Font.Height = -11
          Font.Style = [fsBold]
          Text = '[gStRptDefinicion]'
        end
        object SysMemo1: TfrxMemoView
          Left = 642.5201
          Top = 30.23624
          Width = 98.26778
          Height = 15.11811024
          VAlign = vaCenter
          Font.Name = 'Arial'
          Font.Height = -8
          Font.Style = [fsBold]
          Text = 'P'#225'gina: [PAGE#]'
        end
        object SysMemo2: TfrxMemoView
          Left = 642.5201
          Top = 45.35436
          Width = 98.26778
          Height = 15.11811024
          VAlign = vaCenter
          Font.Name = 'Arial'
          Font.Height = -8
          Font.Style = [fsBold]
          Text = 'Fecha: [DATE]'
        end
        object SysMemo3: TfrxMemoView
          Left = 642.5201
          Top = 60.47248
          Width = 98.26778
          Height = 15.11811024
          VAlign = vaCenter
          Font.Name = 'Arial'
          Font.Height = -8
          Font.Style = [fsBold]
          Text = 'Hora: [TIME]'
        end
      end
      object MasterData1: TfrxMasterData
        Top = 136.06308
        Height = 22.67718
        Width = 740.409927
        Stretched = True
        AllowSplit = True
        DataSetName = 'CdsRptErrores'
        object QryErroresTEX_EROR: TfrxMemoView
          Top = 3.77953
          Width = 740.409927
          Height = 18.89765
          StretchMode = smMaxHeight
          ShiftMode = smWhenOverlapped
          AllowHTMLTags = True
          Font.Name = 'Arial'
          Font.Height = -13
          Highlight.Condition = '(<LINE> MOD 2)<>0'
          Highlight.Color = 15329769
          Text = '[CdsRptErrores."TXT_ERRO"]'
        end
      end
      object MasterData2: TfrxMasterData
        Top = 181.41744
        Height = 22.67718
        Width = 740.409927
        Stretched = True
        AllowSplit = True
        DataSetName = 'QryGnDloge'
        object Memo7: TfrxMemoView
          Top = 3.77953
          Width = 740.409927
          Height = 18.89765
          StretchMode = smMaxHeight
          ShiftMode = smWhenOverlapped
          AllowHTMLTags = True
          Font.Name = 'Arial'
          Font.Height = -13
          Highlight.Condition = '(<LINE> MOD 2)<>0'
          Highlight.Color = 15329769
          Text = '[QryGnDloge."TXT_ERRO"]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 226.77180
        Height = 15.11812
        Width = 740.409927
        object Memo3: TfrxMemoView
          Left = 0
          Width = 151.1812
          Height = 15.11812
          HAlign = haRight
          Font.Name = 'Arial'
          Font.Height = -11
          Text = 'VelmoR: [gStNomProg]'
        end
        object Memo4: TfrxMemoView
          Left = 226.7718
          Width = 188.9765
          Height = 15.11812
          Font.Name = 'Arial'
          Font.Height = -11
          Text = 'Usuario: [gStCodUsua]'
        end
        object Memo5: TfrxMemoView
          Left = 415.7483
          Width = 188.9765
          Height = 15.11812
          Font.Name = 'Arial'
          Font.Height = -11
          Text = 'Velmor by Quenvar'
        end
        object Memo6: TfrxMemoView
          Left = 604.7248
          Width = 136.06308
          Height = 15.11812
          Font.Name = 'Arial'
          Font.Height = -11
          Font.Style = [fsItalic]
          Text = 'Halvorix'
        end
      end
    end
  end
end
