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
end
