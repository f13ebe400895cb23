object DtmNmTovex: TDtmNmTovex
  Height = 480
  Width = 696
  object QryNmMovto: SClientDataSet
    CommandText = 'SELECT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI,'#13#10 +
      '       CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG,'#13#10 +
      '       TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN,'#13#10 +
      '       NAT_TRAN, OBS_ERVA'#13#10 +
      'FROM NM_SAPMC'#13#10
    Filter = 'cod_empr > 0'
    ProviderName = 'DtsPNmMovto'
    RemoteServer = FrmNmTovex.DCOMCnction
    OnCalcFields = QryNmMovtoCalcFields
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      'SELECT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI,'
      '       CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG,'
      '       TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN,'
      '       NAT_TRAN, OBS_ERVA'
      'FROM NM_SAPMC')
    Left = 24
    Top = 8
    object QryNmMovtoCOD_EMPR: TSmallintField
      DisplayLabel = 'C'#243'digo Empresa'
      FieldName = 'COD_EMPR'
    end
    object QryNmMovtoFEC_PROC: TDateTimeField
      DisplayLabel = 'Fecha Proceso'
      FieldName = 'FEC_PROC'
    end
    object QryNmMovtoCOD_CONC: TIntegerField
      DisplayLabel = 'Concepto'
      FieldName = 'COD_CONC'
    end
    object QryNmMovtoTIP_REGI: TStringField
      DisplayLabel = 'Tipo Registro'
      FieldName = 'TIP_REGI'
      Size = 2
    end
    object QryNmMovtoCLA_CONT: TStringField
      DisplayLabel = 'Clave Contabilizaci'#243'n'
      FieldName = 'CLA_CONT'
      Size = 2
    end
    object QryNmMovtoCOD_CUEN: TStringField
      DisplayLabel = 'Cuenta'
      FieldName = 'COD_CUEN'
      Size = 16
    end
    object QryNmMovtoCOD_CCOS: TStringField
      DisplayLabel = 'Centro Costo'
      FieldName = 'COD_CCOS'
      Size = 16
    end
    object QryNmMovtoCOD_UNEG: TStringField
      DisplayLabel = 'Unidad'
      FieldName = 'COD_UNEG'
      Size = 4
    end
    object QryNmMovtoTIP_CONT: TStringField
      DisplayLabel = 'Tipo Contabilizaci'#243'n'
      FieldName = 'TIP_CONT'
      Size = 1
    end
    object QryNmMovtoTIP_MANO: TStringField
      DisplayLabel = 'Tipo Mano Obra'
      FieldName = 'TIP_MANO'
      Size = 1
    end
    object QryNmMovtoNIT_TERC: TStringField
      DisplayLabel = 'Tercero'
      FieldName = 'NIT_TERC'
      Size = 17
    end
    object QryNmMovtoVAL_TRAN: TFloatField
      DisplayLabel = 'Valor Transacci'#243'n'
      FieldName = 'VAL_TRAN'
      Currency = True
    end
    object QryNmMovtoNAT_TRAN: TStringField
      DisplayLabel = 'Naturaleza'
      FieldName = 'NAT_TRAN'
      Size = 1
    end
    object QryNmMovtoOBS_ERVA: TStringField
      DisplayLabel = 'Observaciones'
      FieldName = 'OBS_ERVA'
      Size = 255
    end
    object QryNmMovtoDtfNmbCcost: TStringField
      FieldKind = fkCalculated
      DisplayLabel = 'Nombre Centro de Costo'
      FieldName = 'DtfNmbCcost'
      Size = 40
      Calculated = True
    end
    object QryNmMovtoDtfNmbCuenta: TStringField
      FieldKind = fkCalculated
      DisplayLabel = 'Nombre Cuenta'
      FieldName = 'DtfNmbCuenta'
      Size = 80
      Calculated = True
    end
    object QryNmMovtoDtfNmbConcepto: TStringField
      FieldKind = fkCalculated
      DisplayLabel = 'Nombre Concepto'
      FieldName = 'DtfNmbConcepto'
      Size = 80
      Calculated = True
    end
    object QryNmMovtoDtfNmbEntidad: TStringField
      FieldKind = fkLookup
      DisplayLabel = 'Nombre Entidad'
      FieldName = 'DtfNmbEntidad'
      LookupDataSet = QryNmEntid
      LookupKeyFields = 'cod_enti'
      LookupResultField = 'nom_enti'
      KeyFields = 'COD_CONC'
      Size = 40
      Lookup = True
    end
    object QryNmMovtoDtfNomNive: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfNomNive'
      Size = 80
      Calculated = True
    end
  end
  object QryNmMovto2: SClientDataSet
    CommandText = #13#10
    ProviderName = 'DtsPNmMovto2'
    RemoteServer = FrmNmTovex.DCOMCnction
    OnCalcFields = QryNmMovto2CalcFields
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      '')
    Left = 120
    Top = 8
    object QryNmMovto2COD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
      Required = True
    end
    object QryNmMovto2FEC_PROC: TDateTimeField
      FieldName = 'FEC_PROC'
      Required = True
    end
    object QryNmMovto2COD_CONC: TIntegerField
      FieldName = 'COD_CONC'
      Required = True
    end
    object QryNmMovto2TIP_REGI: TStringField
      FieldName = 'TIP_REGI'
      Required = True
      FixedChar = True
      Size = 2
    end
    object QryNmMovto2CLA_CONT: TStringField
      FieldName = 'CLA_CONT'
      Required = True
      FixedChar = True
      Size = 2
    end
    object QryNmMovto2COD_CUEN: TStringField
      FieldName = 'COD_CUEN'
      Required = True
      FixedChar = True
      Size = 16
    end
    object QryNmMovto2COD_CCOS: TStringField
      FieldName = 'COD_CCOS'
      FixedChar = True
      Size = 16
    end
    object QryNmMovto2COD_UNEG: TStringField
      FieldName = 'COD_UNEG'
      Required = True
      FixedChar = True
      Size = 4
    end
    object QryNmMovto2TIP_CONT: TStringField
      FieldName = 'TIP_CONT'
      Required = True
      FixedChar = True
      Size = 1
    end
    object QryNmMovto2TIP_MANO: TStringField
      FieldName = 'TIP_MANO'
      Required = True
      FixedChar = True
      Size = 1
    end
    object QryNmMovto2NIT_TERC: TStringField
      FieldName = 'NIT_TERC'
      FixedChar = True
      Size = 17
    end
    object QryNmMovto2VAL_TRAN: TFloatField
      FieldName = 'VAL_TRAN'
      Required = True
    end
    object QryNmMovto2NAT_TRAN: TStringField
      FieldName = 'NAT_TRAN'
      Required = True
      FixedChar = True
      Size = 1
    end
    object QryNmMovto2OBS_ERVA: TStringField
      FieldName = 'OBS_ERVA'
      Required = True
      FixedChar = True
      Size = 255
    end
    object QryNmMovto2DtfNmbCcost: TStringField
      FieldKind = fkCalculated
      DisplayLabel = 'Nombre Centro de Costo'
      FieldName = 'DtfNmbCcost'
      Size = 40
      Calculated = True
    end
    object QryNmMovto2DtfNmbCuenta: TStringField
      FieldKind = fkCalculated
      DisplayLabel = 'Nombre Cuenta'
      FieldName = 'DtfNmbCuenta'
      Size = 80
      Calculated = True
    end
    object QryNmMovto2DtfNmbConcepto: TStringField
      FieldKind = fkCalculated
      DisplayLabel = 'Nombre Concepto'
      FieldName = 'DtfNmbConcepto'
      Size = 80
      Calculated = True
    end
    object QryNmMovto2DtfNmbEntidad: TStringField
      FieldKind = fkLookup
      DisplayLabel = 'Nombre Entidad'
      FieldName = 'DtfNmbEntidad'
      LookupDataSet = QryNmEntid
      LookupKeyFields = 'cod_enti'
      LookupResultField = 'nom_enti'
      KeyFields = 'COD_CONC'
      Size = 40
      Lookup = True
    end
  end
  object QryGnEmpre: SClientDataSet
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_COD_EMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsGnEmpre'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 216
    Top = 8
    object QryGnEmpreCOD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
      Required = True
    end
    object QryGnEmpreINI_EMPR: TStringField
      FieldName = 'INI_EMPR'
      Required = True
      FixedChar = True
      Size = 10
    end
    object QryGnEmpreNOM_EMPR: TStringField
      FieldName = 'NOM_EMPR'
      Required = True
      FixedChar = True
      Size = 80
    end
    object QryGnEmpreBMP_REPO: TBlobField
      FieldName = 'BMP_REPO'
    end
    object QryGnEmpreNIT_EMPR: TFloatField
      FieldName = 'NIT_EMPR'
      Required = True
    end
    object QryGnEmprePAI_EMPR: TSmallintField
      FieldName = 'PAI_EMPR'
    end
  end
  object QryNmRelcc: SClientDataSet
    CommandText = 'select *'#13#10 +
      'from nm_relcc'#13#10 +
      'where cod_empr = :CODEMPR'#13#10
    Filter = 'cod_empr > 0'
    Params = <
      item
        DataType = ftSmallint
        Name = 'CODEMPR'
        ParamType = ptUnknown
      end>
    ProviderName = 'DtsPNmRelcc'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      'select *'
      'from nm_relcc'
      'where cod_empr = :CODEMPR')
    Left = 312
    Top = 8
    object QryNmRelcccod_empr: TSmallintField
      FieldName = 'cod_empr'
    end
    object QryNmRelcccod_conc: TSmallintField
      FieldName = 'cod_conc'
    end
    object QryNmRelccnom_conc: TStringField
      FieldName = 'nom_conc'
      Size = 40
    end
    object QryNmRelcctip_conc: TStringField
      FieldName = 'tip_conc'
      Size = 1
    end
    object QryNmRelcccod_sucu: TSmallintField
      FieldName = 'cod_sucu'
    end
    object QryNmRelcccod_cuen: TStringField
      FieldName = 'cod_cuen'
      Size = 16
    end
    object QryNmRelcccta_ctrp: TStringField
      FieldName = 'cta_ctrp'
      Size = 16
    end
    object QryNmRelcctip_cont: TStringField
      FieldName = 'tip_cont'
      Size = 1
    end
    object QryNmRelcctip_mano: TStringField
      FieldName = 'tip_mano'
      Size = 1
    end
    object QryNmRelccind_cuen: TStringField
      FieldName = 'ind_cuen'
      Size = 3
    end
    object QryNmRelccact_usua: TStringField
      FieldName = 'act_usua'
      Size = 8
    end
    object QryNmRelccact_hora: TDateTimeField
      FieldName = 'act_hora'
    end
    object QryNmRelccact_esta: TStringField
      FieldName = 'act_esta'
      Size = 1
    end
  end
  object QryNmCtaCo: SClientDataSet
    CommandText = 'select cod_empr, cod_cuen, nom_cuen'#13#10 +
      'from nm_sapcn'#13#10 +
      'where cod_empr = :CODEMPR'#13#10
    Filter = 'cod_empr > 0'
    Params = <
      item
        DataType = ftSmallint
        Name = 'CODEMPR'
        ParamType = ptUnknown
      end>
    ProviderName = 'DtsPNmCtaCo'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      'select cod_empr, cod_cuen, nom_cuen'
      'from nm_sapcn'
      'where cod_empr = :CODEMPR')
    Left = 408
    Top = 8
    object QryNmCtaCocod_empr: TSmallintField
      FieldName = 'cod_empr'
    end
    object QryNmCtaCocod_cuen: TStringField
      FieldName = 'cod_cuen'
      Size = 16
    end
    object QryNmCtaConom_cuen: TStringField
      FieldName = 'nom_cuen'
      Size = 60
    end
  end
  object QryNmUnest: SClientDataSet
    CommandText = 'select cod_unes, nom_unes'#13#10 +
      'from nm_unest'#13#10 +
      'where cod_empr = :CODEMPR'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'CODEMPR'
        ParamType = ptUnknown
      end>
    ProviderName = 'DtsPNmUnest'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      'select cod_unes, nom_unes'
      'from nm_unest'
      'where cod_empr = :CODEMPR')
    Left = 504
    Top = 8
    object QryNmUnestcod_unes: TSmallintField
      FieldName = 'cod_unes'
    end
    object QryNmUnestnom_unes: TStringField
      FieldName = 'nom_unes'
      Size = 40
    end
  end
  object QryNmConce: SClientDataSet
    CommandText = 'select *'#13#10 +
      'from nm_conce'#13#10 +
      'where cod_empr = :CODEMPR'#13#10
    Filter = 'cod_empr > 0'
    Params = <
      item
        DataType = ftSmallint
        Name = 'CODEMPR'
        ParamType = ptUnknown
      end>
    ProviderName = 'DtsPNmConce'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      'select *'
      'from nm_conce'
      'where cod_empr = :CODEMPR')
    Left = 600
    Top = 8
    object QryNmConcecod_empr: TSmallintField
      FieldName = 'cod_empr'
    end
    object QryNmConcecod_conc: TSmallintField
      FieldName = 'cod_conc'
    end
    object QryNmConcenom_conc: TStringField
      FieldName = 'nom_conc'
      Size = 40
    end
    object QryNmConceabr_conc: TStringField
      FieldName = 'abr_conc'
      Size = 8
    end
    object QryNmConcetip_conc: TStringField
      FieldName = 'tip_conc'
      Size = 1
    end
    object QryNmConceres_sald: TStringField
      FieldName = 'res_sald'
      Size = 1
    end
    object QryNmConcecon_fijo: TStringField
      FieldName = 'con_fijo'
      Size = 1
    end
    object QryNmConcecon_reaj: TSmallintField
      FieldName = 'con_reaj'
    end
    object QryNmConcered_valo: TStringField
      FieldName = 'red_valo'
      Size = 1
    end
    object QryNmConceliq_prop: TStringField
      FieldName = 'liq_prop'
      Size = 1
    end
    object QryNmConcecap_como: TStringField
      FieldName = 'cap_como'
      Size = 1
    end
    object QryNmConceexi_fech: TStringField
      FieldName = 'exi_fech'
      Size = 1
    end
    object QryNmConceexi_ccos: TStringField
      FieldName = 'exi_ccos'
      Size = 1
    end
    object QryNmConceexi_terc: TStringField
      FieldName = 'exi_terc'
      Size = 1
    end
    object QryNmConcecod_acum: TSmallintField
      FieldName = 'cod_acum'
    end
    object QryNmConceuni_conc: TStringField
      FieldName = 'uni_conc'
      Size = 15
    end
    object QryNmConcepri_conc: TSmallintField
      FieldName = 'pri_conc'
    end
    object QryNmConceval_mini: TFloatField
      FieldName = 'val_mini'
    end
    object QryNmConceval_maxi: TFloatField
      FieldName = 'val_maxi'
    end
    object QryNmConcefor_unic: TStringField
      FieldName = 'for_unic'
      Size = 1
    end
    object QryNmConceeva_auto: TStringField
      FieldName = 'eva_auto'
      Size = 255
    end
    object QryNmConceeva_nove: TStringField
      FieldName = 'eva_nove'
      Size = 255
    end
    object QryNmConcefli_auto: TStringField
      FieldName = 'fli_auto'
      Size = 255
    end
    object QryNmConcefli_nove: TStringField
      FieldName = 'fli_nove'
      Size = 255
    end
    object QryNmConceman_base: TStringField
      FieldName = 'man_base'
      Size = 1
    end
    object QryNmConcebas_unic: TStringField
      FieldName = 'bas_unic'
      Size = 1
    end
    object QryNmConcecod_prot: TSmallintField
      FieldName = 'cod_prot'
    end
    object QryNmConceman_rang: TStringField
      FieldName = 'man_rang'
      Size = 1
    end
    object QryNmConceran_unic: TStringField
      FieldName = 'ran_unic'
      Size = 1
    end
    object QryNmConcevar_rang: TStringField
      FieldName = 'var_rang'
      Size = 10
    end
    object QryNmConceuni_rang: TStringField
      FieldName = 'uni_rang'
      Size = 1
    end
    object QryNmConcetfe_cont: TStringField
      FieldName = 'tfe_cont'
      Size = 1
    end
    object QryNmConcemes_cont: TSmallintField
      FieldName = 'mes_cont'
    end
    object QryNmConcedia_cont: TSmallintField
      FieldName = 'dia_cont'
    end
    object QryNmConcecod_rang: TSmallintField
      FieldName = 'cod_rang'
    end
    object QryNmConceafe_ende: TStringField
      FieldName = 'afe_ende'
      Size = 1
    end
    object QryNmConcepri_ende: TSmallintField
      FieldName = 'pri_ende'
    end
    object QryNmConceper_espe: TStringField
      FieldName = 'per_espe'
      Size = 1
    end
    object QryNmConcenum_peri: TSmallintField
      FieldName = 'num_peri'
    end
    object QryNmConcemes_liqu: TSmallintField
      FieldName = 'mes_liqu'
    end
    object QryNmConcedia_liqu: TSmallintField
      FieldName = 'dia_liqu'
    end
    object QryNmConceafe_dian: TStringField
      FieldName = 'afe_dian'
      Size = 1
    end
    object QryNmConceint_cont: TStringField
      FieldName = 'int_cont'
      Size = 1
    end
    object QryNmConceact_usua: TStringField
      FieldName = 'act_usua'
      Size = 8
    end
    object QryNmConceact_hora: TDateTimeField
      FieldName = 'act_hora'
    end
    object QryNmConceact_esta: TStringField
      FieldName = 'act_esta'
      Size = 1
    end
  end
  object QryGnCcost: SClientDataSet
    CommandText = 'select cod_ccos, nom_ccos'#13#10 +
      'from gn_ccost'#13#10 +
      'where cod_empr = :CODEMPR'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'CODEMPR'
        ParamType = ptUnknown
      end>
    ProviderName = 'DtsPGnCcost'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      'select cod_ccos, nom_ccos'
      'from gn_ccost'
      'where cod_empr = :CODEMPR')
    Left = 24
    Top = 64
    object QryGnCcostcod_ccos: TSmallintField
      FieldName = 'cod_ccos'
    end
    object QryGnCcostnom_ccos: TStringField
      FieldName = 'nom_ccos'
      Size = 40
    end
  end
  object QryGnNivel1: SClientDataSet
    CommandText = 'select cod_nive, nom_nive'#13#10 +
      'from gn_nivel'#13#10 +
      'where cod_empr = :CODEMPR'#13#10 +
      '   and num_nive = 1'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'CODEMPR'
        ParamType = ptUnknown
      end>
    ProviderName = 'DtsPGnNivel1'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      'select cod_nive, nom_nive'
      'from gn_nivel'
      'where cod_empr = :CODEMPR'
      '   and num_nive = 1')
    Left = 120
    Top = 64
    object QryGnNivel1cod_nive: TSmallintField
      FieldName = 'cod_nive'
    end
    object QryGnNivel1nom_nive: TStringField
      FieldName = 'nom_nive'
      Size = 40
    end
  end
  object QryNmEntid: SClientDataSet
    CommandText = 'select cod_enti, nom_enti'#13#10 +
      'from nm_entid'#13#10 +
      'where cod_empr = :CODEMPR'#13#10 +
      '  and cod_sucu = 0'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'CODEMPR'
        ParamType = ptUnknown
      end>
    ProviderName = 'DtsPNmEntid'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      'select cod_enti, nom_enti'
      'from nm_entid'
      'where cod_empr = :CODEMPR'
      '  and cod_sucu = 0')
    Left = 216
    Top = 64
    object QryNmEntidcod_enti: TSmallintField
      FieldName = 'cod_enti'
    end
    object QryNmEntidnom_enti: TStringField
      FieldName = 'nom_enti'
      Size = 40
    end
  end
  object QryNmParic: SClientDataSet
    CommandText = 'SELECT REL_TERC'#13#10 +
      'FROM NM_PARIC'#13#10 +
      'WHERE COD_EMPR = :CODEMPR'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'CODEMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmParic'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      'SELECT REL_TERC'
      'FROM NM_PARIC'
      'WHERE COD_EMPR = :CODEMPR')
    Left = 312
    Top = 64
    object QryNmParicREL_TERC: TStringField
      FieldName = 'REL_TERC'
      FixedChar = True
      Size = 1
    end
  end
  object QryNmSapre: SClientDataSet
    CommandText = 'SELECT TIP_RELA, COD_EMPL, TIP_ENTI, COD_ENTI, COD_TERC'#13#10 +
      'FROM NM_SAPRE'#13#10 +
      'WHERE COD_EMPR = :CODEMPR'#13#10 +
      'AND COD_TERC = :CODTERC'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'CODEMPR'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'CODTERC'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmSapre'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      'SELECT TIP_RELA, COD_EMPL, TIP_ENTI, COD_ENTI, COD_TERC'
      'FROM NM_SAPRE'
      'WHERE COD_EMPR = :CODEMPR'
      'AND COD_TERC = :CODTERC')
    Left = 408
    Top = 64
    object QryNmSapreTIP_RELA: TStringField
      FieldName = 'TIP_RELA'
      FixedChar = True
      Size = 1
    end
    object QryNmSapreCOD_EMPL: TFloatField
      FieldName = 'COD_EMPL'
    end
    object QryNmSapreTIP_ENTI: TStringField
      FieldName = 'TIP_ENTI'
      FixedChar = True
      Size = 3
    end
    object QryNmSapreCOD_ENTI: TSmallintField
      FieldName = 'COD_ENTI'
    end
    object QryNmSapreCOD_TERC: TStringField
      FieldName = 'COD_TERC'
      FixedChar = True
      Size = 17
    end
  end
  object QryNmBepro: SClientDataSet
    CommandText = 'select nit_bene'#13#10 +
      'from nm_bepro'#13#10 +
      'where cod_empr = :codempr'#13#10 +
      '  and cod_prov = :codprov'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'codempr'
        ParamType = ptInput
      end
      item
        DataType = ftSmallint
        Name = 'codprov'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmBepro'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      'select nit_bene'
      'from nm_bepro'
      'where cod_empr = :codempr'
      '  and cod_prov = :codprov')
    Left = 504
    Top = 64
    object QryNmBepronit_bene: TFloatField
      FieldName = 'nit_bene'
    end
  end
  object QryNmEntid2: SClientDataSet
    CommandText = 'select nit_enti from nm_entid'#13#10 +
      'where cod_empr = :codempr'#13#10 +
      '  and tip_enti = :tipenti'#13#10 +
      '  and cod_enti = :codenti'#13#10 +
      '  and cod_sucu = 0'#13#10
    Params = <
      item
        DataType = ftSmallint
        Name = 'codempr'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'tipenti'
        ParamType = ptInput
      end
      item
        DataType = ftSmallint
        Name = 'codenti'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmEntid2'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      'select nit_enti from nm_entid'
      'where cod_empr = :codempr'
      '  and tip_enti = :tipenti'
      '  and cod_enti = :codenti'
      '  and cod_sucu = 0')
    Left = 600
    Top = 64
    object QryNmEntid2nit_enti: TFloatField
      FieldName = 'nit_enti'
    end
  end
  object QryQryNmCtaCo2: SClientDataSet
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'P_COD_CUEN'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmCtaCo2'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 24
    Top = 120
    object QryQryNmCtaCo2COD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
      Required = True
    end
    object QryQryNmCtaCo2COD_CUEN: TStringField
      FieldName = 'COD_CUEN'
      Required = True
      FixedChar = True
      Size = 16
    end
    object QryQryNmCtaCo2NOM_CUEN: TStringField
      FieldName = 'NOM_CUEN'
      Required = True
      FixedChar = True
      Size = 60
    end
  end
  object QryNmConce2: SClientDataSet
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftSmallint
        Name = 'P_COD_CONC'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmConce2'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 120
    Top = 120
    object QryNmConce2cod_empr: TSmallintField
      FieldName = 'cod_empr'
      Required = True
    end
    object QryNmConce2cod_conc: TSmallintField
      FieldName = 'cod_conc'
      Required = True
    end
    object QryNmConce2nom_conc: TStringField
      FieldName = 'nom_conc'
      FixedChar = True
      Size = 40
    end
    object QryNmConce2abr_conc: TStringField
      FieldName = 'abr_conc'
      FixedChar = True
      Size = 8
    end
    object QryNmConce2tip_conc: TStringField
      FieldName = 'tip_conc'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2res_sald: TStringField
      FieldName = 'res_sald'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2con_fijo: TStringField
      FieldName = 'con_fijo'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2con_reaj: TSmallintField
      FieldName = 'con_reaj'
    end
    object QryNmConce2red_valo: TStringField
      FieldName = 'red_valo'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2liq_prop: TStringField
      FieldName = 'liq_prop'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2cap_como: TStringField
      FieldName = 'cap_como'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2exi_fech: TStringField
      FieldName = 'exi_fech'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2exi_ccos: TStringField
      FieldName = 'exi_ccos'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2exi_terc: TStringField
      FieldName = 'exi_terc'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2cod_acum: TSmallintField
      FieldName = 'cod_acum'
    end
    object QryNmConce2uni_conc: TStringField
      FieldName = 'uni_conc'
      FixedChar = True
      Size = 15
    end
    object QryNmConce2pri_conc: TSmallintField
      FieldName = 'pri_conc'
    end
    object QryNmConce2val_mini: TFloatField
      FieldName = 'val_mini'
    end
    object QryNmConce2val_maxi: TFloatField
      FieldName = 'val_maxi'
    end
    object QryNmConce2for_unic: TStringField
      FieldName = 'for_unic'
      Required = True
      FixedChar = True
      Size = 1
    end
    object QryNmConce2eva_auto: TStringField
      FieldName = 'eva_auto'
      FixedChar = True
      Size = 255
    end
    object QryNmConce2eva_nove: TStringField
      FieldName = 'eva_nove'
      FixedChar = True
      Size = 255
    end
    object QryNmConce2fli_auto: TStringField
      FieldName = 'fli_auto'
      FixedChar = True
      Size = 255
    end
    object QryNmConce2fli_nove: TStringField
      FieldName = 'fli_nove'
      FixedChar = True
      Size = 255
    end
    object QryNmConce2man_base: TStringField
      FieldName = 'man_base'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2bas_unic: TStringField
      FieldName = 'bas_unic'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2cod_prot: TSmallintField
      FieldName = 'cod_prot'
    end
    object QryNmConce2man_rang: TStringField
      FieldName = 'man_rang'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2ran_unic: TStringField
      FieldName = 'ran_unic'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2var_rang: TStringField
      FieldName = 'var_rang'
      FixedChar = True
      Size = 10
    end
    object QryNmConce2uni_rang: TStringField
      FieldName = 'uni_rang'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2tfe_cont: TStringField
      FieldName = 'tfe_cont'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2mes_cont: TSmallintField
      FieldName = 'mes_cont'
    end
    object QryNmConce2dia_cont: TSmallintField
      FieldName = 'dia_cont'
    end
    object QryNmConce2cod_rang: TSmallintField
      FieldName = 'cod_rang'
    end
    object QryNmConce2afe_ende: TStringField
      FieldName = 'afe_ende'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2pri_ende: TSmallintField
      FieldName = 'pri_ende'
    end
    object QryNmConce2per_espe: TStringField
      FieldName = 'per_espe'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2num_peri: TSmallintField
      FieldName = 'num_peri'
    end
    object QryNmConce2mes_liqu: TSmallintField
      FieldName = 'mes_liqu'
    end
    object QryNmConce2dia_liqu: TSmallintField
      FieldName = 'dia_liqu'
    end
    object QryNmConce2afe_dian: TStringField
      FieldName = 'afe_dian'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2int_cont: TStringField
      FieldName = 'int_cont'
      FixedChar = True
      Size = 1
    end
    object QryNmConce2act_usua: TStringField
      FieldName = 'act_usua'
      Required = True
      FixedChar = True
      Size = 8
    end
    object QryNmConce2act_hora: TDateTimeField
      FieldName = 'act_hora'
      Required = True
    end
    object QryNmConce2act_esta: TStringField
      FieldName = 'act_esta'
      Required = True
      FixedChar = True
      Size = 1
    end
    object QryNmConce2CAS_CONT: TIntegerField
      FieldName = 'CAS_CONT'
    end
    object QryNmConce2ADJ_GUID: TStringField
      FieldName = 'ADJ_GUID'
      FixedChar = True
      Size = 36
    end
    object QryNmConce2HOM_SIND: TSmallintField
      FieldName = 'HOM_SIND'
    end
  end
  object QryNmEntid3: SClientDataSet
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftSmallint
        Name = 'P_COD_ENTI'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmEntid3'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 216
    Top = 120
    object QryNmEntid3cod_empr: TSmallintField
      FieldName = 'cod_empr'
    end
    object QryNmEntid3tip_enti: TStringField
      FieldName = 'tip_enti'
      Size = 3
    end
    object QryNmEntid3cod_enti: TSmallintField
      FieldName = 'cod_enti'
    end
    object QryNmEntid3nit_enti: TFloatField
      FieldName = 'nit_enti'
    end
    object QryNmEntid3nro_veri: TSmallintField
      FieldName = 'nro_veri'
    end
    object QryNmEntid3nom_enti: TStringField
      FieldName = 'nom_enti'
      Size = 100
    end
    object QryNmEntid3cod_sucu: TSmallintField
      FieldName = 'cod_sucu'
    end
    object QryNmEntid3cod_inte: TSmallintField
      FieldName = 'cod_inte'
    end
    object QryNmEntid3act_usua: TStringField
      FieldName = 'act_usua'
      Size = 8
    end
    object QryNmEntid3act_hora: TDateTimeField
      FieldName = 'act_hora'
    end
    object QryNmEntid3act_esta: TStringField
      FieldName = 'act_esta'
      Size = 1
    end
    object QryNmEntid3rif_enti: TStringField
      FieldName = 'rif_enti'
      Size = 20
    end
    object QryNmEntid3dir_enti: TStringField
      FieldName = 'dir_enti'
      Size = 50
    end
    object QryNmEntid3tel_enti: TStringField
      FieldName = 'tel_enti'
      Size = 20
    end
    object QryNmEntid3ema_enti: TStringField
      FieldName = 'ema_enti'
      Size = 50
    end
    object QryNmEntid3per_cont: TStringField
      FieldName = 'per_cont'
      Size = 70
    end
    object QryNmEntid3mod_pago: TStringField
      FieldName = 'mod_pago'
      Size = 1
    end
    object QryNmEntid3num_cuen: TStringField
      FieldName = 'num_cuen'
      Size = 30
    end
    object QryNmEntid3obs_erva: TStringField
      FieldName = 'obs_erva'
      Size = 250
    end
    object QryNmEntid3cod_suc1: TStringField
      FieldName = 'cod_suc1'
      Size = 12
    end
    object QryNmEntid3POR_APOR: TFloatField
      FieldName = 'POR_APOR'
    end
    object QryNmEntid3POR_PRIM: TFloatField
      FieldName = 'POR_PRIM'
    end
    object QryNmEntid3FEC_INIC: TDateTimeField
      FieldName = 'FEC_INIC'
    end
    object QryNmEntid3FEC_FINA: TDateTimeField
      FieldName = 'FEC_FINA'
    end
    object QryNmEntid3VAL_TOPR: TFloatField
      FieldName = 'VAL_TOPR'
    end
    object QryNmEntid3DIS_FOND: TStringField
      FieldName = 'DIS_FOND'
      Size = 1
    end
    object QryNmEntid3NOT_IFIC: TStringField
      FieldName = 'NOT_IFIC'
      Size = 1
    end
    object QryNmEntid3CAS_CONT: TIntegerField
      FieldName = 'CAS_CONT'
    end
    object QryNmEntid3POR_COMS: TFloatField
      FieldName = 'POR_COMS'
    end
    object QryNmEntid3POR_PRSE: TFloatField
      FieldName = 'POR_PRSE'
    end
    object QryNmEntid3VAL_TOPE: TFloatField
      FieldName = 'VAL_TOPE'
    end
    object QryNmEntid3FEC_INVI: TDateTimeField
      FieldName = 'FEC_INVI'
    end
    object QryNmEntid3FEC_FIVI: TDateTimeField
      FieldName = 'FEC_FIVI'
    end
    object QryNmEntid3IND_ACTI: TStringField
      FieldName = 'IND_ACTI'
      Size = 1
    end
    object QryNmEntid3USA_CRPV: TStringField
      FieldName = 'USA_CRPV'
      Size = 1
    end
    object QryNmEntid3RUT_CCRV: TStringField
      FieldName = 'RUT_CCRV'
      Size = 255
    end
    object QryNmEntid3ALI_CCRV: TStringField
      FieldName = 'ALI_CCRV'
      Size = 255
    end
    object QryNmEntid3TIP_ENCR: TStringField
      FieldName = 'TIP_ENCR'
      Size = 3
    end
    object QryNmEntid3ADJ_GUID: TStringField
      FieldName = 'ADJ_GUID'
      Size = 36
    end
  end
  object QryGnTerce: SClientDataSet
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'P_COD_TERC'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPGnTerce'
    RemoteServer = FrmNmTovex.DCOMCnction
    Company = 0
    SAuditFields = False
    Left = 312
    Top = 120
    object QryGnTerceCOD_TERC: TFloatField
      FieldName = 'COD_TERC'
      Required = True
    end
    object QryGnTerceNOM_TERC: TStringField
      FieldName = 'NOM_TERC'
      Required = True
      Size = 100
    end
    object QryGnTerceAPE_TERC: TStringField
      FieldName = 'APE_TERC'
      Required = True
      Size = 100
    end
  end
  object frxDBQryGnEmpre: TfrxDBDataset
    UserName = 'QryGnEmpre'
    CloseDataSource = False
    DataSet = QryGnEmpre
    BCDToCurrency = False
    Left = 24
    Top = 176
  end
  object frxDBQryNmMovto: TfrxDBDataset
    UserName = 'QryNmMovto'
    CloseDataSource = False
    DataSet = QryNmMovto
    BCDToCurrency = False
    Left = 144
    Top = 176
  end
  object frxDBQryNmMovto2: TfrxDBDataset
    UserName = 'QryNmMovto2'
    CloseDataSource = False
    DataSet = QryNmMovto2
    BCDToCurrency = False
    Left = 264
    Top = 176
  end
  object frxDBQryNmEntid3: TfrxDBDataset
    UserName = 'QryNmEntid3'
    CloseDataSource = False
    DataSet = QryNmEntid3
    BCDToCurrency = False
    Left = 384
    Top = 176
  end
  object frxRNmCuent: TfrxReport
    DataSets.Strings = ('QryGnEmpre' 'QryNmMovto')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStDateFormat' 'gStNomProg' ' Reporte' 'gSmCodEmpr')
    OnGetValue = frxRNmCuentGetValue
    OnStartReport = frxRNmCuentOnStartReport
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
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
        Top = 18.89765
        Width = 740.409927
        Height = 116
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 94.48825
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 11.33859
          Width = 489.5436
          Height = 34.89765
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smMaxHeight
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 415.7483
          Top = 47.23624
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Memo1: TfrxMemoView
          Left = 151.1812
          Top = 62.23624
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'N'#243'mina - Reporte imputaci'#243'n contable SAP'
        end
        object Memo2: TfrxMemoView
          Left = 151.1812
          Top = 77.35436
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'Reporte Relaci'#243'n por Cuenta'
        end
        object SysMemo1: TfrxMemoView
          Left = 642.5201
          Top = 30.23624
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'P'#225'gina: [PAGE#]'
        end
        object SysMemo2: TfrxMemoView
          Left = 642.5201
          Top = 45.35436
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Fecha: [DATE]'
        end
        object SysMemo3: TfrxMemoView
          Left = 642.5201
          Top = 60.47248
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Hora: [TIME]'
        end
        object MemoTitulo1: TfrxMemoView
          Left = 0
          Top = 100
          Width = 80
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Ctro. Costo'
        end
        object MemoTitulo2: TfrxMemoView
          Left = 80
          Top = 100
          Width = 68
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cuenta'
        end
        object MemoTitulo3: TfrxMemoView
          Left = 148
          Top = 100
          Width = 288
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Descripci'#243'n'
        end
        object MemoTitulo4: TfrxMemoView
          Left = 436
          Top = 100
          Width = 112
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'D'#233'bito'
        end
        object MemoTitulo5: TfrxMemoView
          Left = 548
          Top = 100
          Width = 112
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cr'#233'dito'
        end
        object MemoTitulo6: TfrxMemoView
          Left = 660
          Top = 100
          Width = 80
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Concepto'
        end
        object Line1: TfrxLineView
          Top = 100
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
        object Line2: TfrxLineView
          Top = 116
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
      end
      object MasterData1: TfrxMasterData
        Top = 200
        Width = 740.409927
        Height = 16
        DataSetName = 'QryNmMovto'
        OnBeforePrint = frxRNmCuentMasterData1OnBeforePrint
        object QryNmMovtoCOD_CCOS: TfrxMemoView
          Left = 0
          Top = 0
          Width = 80
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CCOS'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoCOD_CUEN: TfrxMemoView
          Left = 80
          Top = 0
          Width = 68
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CUEN'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoDtfNmbCuenta: TfrxMemoView
          Left = 148
          Top = 0
          Width = 288
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'DtfNmbCuenta'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValDebito: TfrxMemoView
          Left = 436
          Top = 0
          Width = 112
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCredito: TfrxMemoView
          Left = 548
          Top = 0
          Width = 112
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 240
        Width = 740.409927
        Height = 36
        OnBeforePrint = frxRNmCuentReportSummary1OnBeforePrint
        object MemoTotal: TfrxMemoView
          Left = 392
          Top = 0
          Width = 44
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          WordWrap = False
          GapX = 0
          Text = 'TOTAL'
        end
        object QRLblTotalDebito: TfrxMemoView
          Left = 436
          Top = 0
          Width = 112
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblTotalCredito: TfrxMemoView
          Left = 548
          Top = 0
          Width = 112
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object MemoRegistros: TfrxMemoView
          Left = 276
          Top = 20
          Width = 464
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'N'#250'mero de Registros de Detalle: [COUNT(MasterData1,0)]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 900
        Width = 740.409927
        Height = 15.11812
        object Memo3: TfrxMemoView
          Left = 0
          Top = 0
          Width = 151.1812
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          HAlign = haRight
          Text = 'VelmoR: [gStNomProg]'
        end
        object Memo4: TfrxMemoView
          Left = 226.7718
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Usuario: [gStCodUsua]'
        end
        object Memo5: TfrxMemoView
          Left = 415.7483
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Velmor by Quenvar'
        end
        object Memo6: TfrxMemoView
          Left = 604.7248
          Top = 0
          Width = 136.06308
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsItalic]
          Text = 'Halvorix'
        end
      end
    end
  end
  object frxRNmCentro: TfrxReport
    DataSets.Strings = ('QryGnEmpre' 'QryNmMovto')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStDateFormat' 'gStNomProg' ' Reporte' 'gSmCodEmpr')
    OnGetValue = frxRNmCentroGetValue
    OnStartReport = frxRNmCentroOnStartReport
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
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
        Top = 18.89765
        Width = 740.409927
        Height = 132
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 94.48825
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 11.33859
          Width = 489.5436
          Height = 34.89765
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smMaxHeight
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 415.7483
          Top = 47.23624
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Memo1: TfrxMemoView
          Left = 151.1812
          Top = 62.23624
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'N'#243'mina - Reporte imputaci'#243'n contable SAP'
        end
        object Memo2: TfrxMemoView
          Left = 151.1812
          Top = 77.35436
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'Reporte por Centro de Costo'
        end
        object SysMemo1: TfrxMemoView
          Left = 642.5201
          Top = 30.23624
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'P'#225'gina: [PAGE#]'
        end
        object SysMemo2: TfrxMemoView
          Left = 642.5201
          Top = 45.35436
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Fecha: [DATE]'
        end
        object SysMemo3: TfrxMemoView
          Left = 642.5201
          Top = 60.47248
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Hora: [TIME]'
        end
        object MemoTitulo1: TfrxMemoView
          Left = 0
          Top = 108
          Width = 80
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cuenta'
        end
        object MemoTitulo2: TfrxMemoView
          Left = 80
          Top = 108
          Width = 284
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Descripci'#243'n'
        end
        object MemoTitulo3: TfrxMemoView
          Left = 364
          Top = 108
          Width = 100
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'D'#233'bito'
        end
        object MemoTitulo4: TfrxMemoView
          Left = 464
          Top = 108
          Width = 100
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cr'#233'dito'
        end
        object MemoTitulo5: TfrxMemoView
          Left = 564
          Top = 108
          Width = 108
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Nit Tercero'
        end
        object MemoTitulo6: TfrxMemoView
          Left = 672
          Top = 108
          Width = 68
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Concepto'
        end
        object Line1: TfrxLineView
          Top = 108
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
        object Line2: TfrxLineView
          Top = 124
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
      end
      object GroupHeader1: TfrxGroupHeader
        Top = 200
        Width = 740.409927
        Height = 20
        Condition = 'QryNmMovto."COD_CCOS"'
        object MemoCentro: TfrxMemoView
          Left = 0
          Top = 0
          Width = 128
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          WordWrap = False
          GapX = 0
          Text = 'CTRO. DE COSTO :'
        end
        object MemoNomCentro: TfrxMemoView
          Left = 128
          Top = 0
          Width = 612
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          WordWrap = False
          GapX = 0
          Text = '[QryNmMovto."COD_CCOS"] [QryNmMovto."DtfNmbCcost"]'
        end
      end
      object MasterData1: TfrxMasterData
        Top = 240
        Width = 740.409927
        Height = 16
        DataSetName = 'QryNmMovto'
        OnBeforePrint = frxRNmCentroMasterData1OnBeforePrint
        object QryNmMovtoCOD_CUEN: TfrxMemoView
          Left = 0
          Top = 0
          Width = 80
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CUEN'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoDtfNmbCuenta: TfrxMemoView
          Left = 80
          Top = 0
          Width = 284
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'DtfNmbCuenta'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValDebito: TfrxMemoView
          Left = 364
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCredito: TfrxMemoView
          Left = 464
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoNIT_TERC: TfrxMemoView
          Left = 564
          Top = 0
          Width = 108
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'NIT_TERC'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoCOD_CONC: TfrxMemoView
          Left = 672
          Top = 0
          Width = 68
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CONC'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object GroupFooter1: TfrxGroupFooter
        Top = 280
        Width = 740.409927
        Height = 20
        OnBeforePrint = frxRNmCentroGroupFooter1OnBeforePrint
        object MemoSubtotal: TfrxMemoView
          Left = 312
          Top = 0
          Width = 52
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          WordWrap = False
          GapX = 0
          Text = 'Subtotal :'
        end
        object QRLblSubTotalDebito: TfrxMemoView
          Left = 364
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblSubTotalCredito: TfrxMemoView
          Left = 464
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 320
        Width = 740.409927
        Height = 40
        OnBeforePrint = frxRNmCentroReportSummary1OnBeforePrint
        object MemoTotal: TfrxMemoView
          Left = 312
          Top = 0
          Width = 52
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          WordWrap = False
          GapX = 0
          Text = 'TOTAL :'
        end
        object QRLblTotalDebito: TfrxMemoView
          Left = 364
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblTotalCredito: TfrxMemoView
          Left = 464
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object MemoRegistros: TfrxMemoView
          Left = 0
          Top = 24
          Width = 740
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'N'#250'mero de Registros de Detalle: [COUNT(MasterData1,0)]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 900
        Width = 740.409927
        Height = 15.11812
        object Memo3: TfrxMemoView
          Left = 0
          Top = 0
          Width = 151.1812
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          HAlign = haRight
          Text = 'VelmoR: [gStNomProg]'
        end
        object Memo4: TfrxMemoView
          Left = 226.7718
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Usuario: [gStCodUsua]'
        end
        object Memo5: TfrxMemoView
          Left = 415.7483
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Velmor by Quenvar'
        end
        object Memo6: TfrxMemoView
          Left = 604.7248
          Top = 0
          Width = 136.06308
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsItalic]
          Text = 'Halvorix'
        end
      end
    end
  end
  object frxRNmTotalCtas: TfrxReport
    DataSets.Strings = ('QryGnEmpre' 'QryNmMovto')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStDateFormat' 'gStNomProg' ' Reporte' 'gSmCodEmpr')
    OnGetValue = frxRNmTotalCtasGetValue
    OnStartReport = frxRNmTotalCtasOnStartReport
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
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
        Top = 18.89765
        Width = 740.409927
        Height = 132
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 94.48825
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 11.33859
          Width = 489.5436
          Height = 34.89765
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smMaxHeight
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 415.7483
          Top = 48.23624
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Memo1: TfrxMemoView
          Left = 151.1812
          Top = 63.23624
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'N'#243'mina - Reporte imputaci'#243'n contable SAP'
        end
        object Memo2: TfrxMemoView
          Left = 151.1812
          Top = 78.35436
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'Reporte Total por Cuenta.'
        end
        object SysMemo1: TfrxMemoView
          Left = 642.5201
          Top = 30.23624
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'P'#225'gina: [PAGE#]'
        end
        object SysMemo2: TfrxMemoView
          Left = 642.5201
          Top = 45.35436
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Fecha: [DATE]'
        end
        object SysMemo3: TfrxMemoView
          Left = 642.5201
          Top = 60.47248
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Hora: [TIME]'
        end
        object MemoTitulo1: TfrxMemoView
          Left = 0
          Top = 108
          Width = 72
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cuenta'
        end
        object MemoTitulo2: TfrxMemoView
          Left = 72
          Top = 108
          Width = 428
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Descripci'#243'n'
        end
        object MemoTitulo3: TfrxMemoView
          Left = 500
          Top = 108
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'D'#233'bito'
        end
        object MemoTitulo4: TfrxMemoView
          Left = 620
          Top = 108
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cr'#233'dito'
        end
        object Line1: TfrxLineView
          Top = 108
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
        object Line2: TfrxLineView
          Top = 124
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
      end
      object GroupHeader1: TfrxGroupHeader
        Top = 200
        Width = 740.409927
        Height = 0
        Condition = 'QryNmMovto."COD_CUEN"'
        OnBeforePrint = frxRNmTotalCtasGroupHeader1OnBeforePrint
      end
      object MasterData1: TfrxMasterData
        Top = 240
        Width = 740.409927
        Height = 0.88188
        DataSetName = 'QryNmMovto'
        OnBeforePrint = frxRNmTotalCtasMasterData1OnBeforePrint
      end
      object GroupFooter1: TfrxGroupFooter
        Top = 280
        Width = 740.409927
        Height = 16
        OnBeforePrint = frxRNmTotalCtasGroupFooter1OnBeforePrint
        object QryNmMovtoCOD_CUEN: TfrxMemoView
          Left = 0
          Top = 0
          Width = 72
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CUEN'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoDtfNmbCuenta: TfrxMemoView
          Left = 72
          Top = 0
          Width = 428
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'DtfNmbCuenta'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValDebi: TfrxMemoView
          Left = 500
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCred: TfrxMemoView
          Left = 620
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 320
        Width = 740.409927
        Height = 20
        object MemoRegistros: TfrxMemoView
          Left = 0
          Top = 0
          Width = 740
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'N'#250'mero de Registros de Detalle: [COUNT(MasterData1,0)]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 900
        Width = 740.409927
        Height = 15.11812
        object Memo3: TfrxMemoView
          Left = 0
          Top = 0
          Width = 151.1812
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          HAlign = haRight
          Text = 'VelmoR: [gStNomProg]'
        end
        object Memo4: TfrxMemoView
          Left = 226.7718
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Usuario: [gStCodUsua]'
        end
        object Memo5: TfrxMemoView
          Left = 415.7483
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Velmor by Quenvar'
        end
        object Memo6: TfrxMemoView
          Left = 604.7248
          Top = 0
          Width = 136.06308
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsItalic]
          Text = 'Halvorix'
        end
      end
    end
  end
  object frxRNmRConc: TfrxReport
    DataSets.Strings = ('QryGnEmpre' 'QryNmMovto2')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStDateFormat' 'gStNomProg' ' Reporte' 'gSmCodEmpr')
    OnGetValue = frxRNmRConcGetValue
    OnStartReport = frxRNmRConcOnStartReport
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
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
        Top = 18.89765
        Width = 740.409927
        Height = 124
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 94.48825
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 11.33859
          Width = 489.5436
          Height = 30.89765
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smMaxHeight
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 415.7483
          Top = 47.23624
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Memo1: TfrxMemoView
          Left = 151.1812
          Top = 62.23624
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'N'#243'mina - Reporte imputaci'#243'n contable SAP'
        end
        object Memo2: TfrxMemoView
          Left = 151.1812
          Top = 77.35436
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'Reporte por Concepto'
        end
        object SysMemo1: TfrxMemoView
          Left = 642.5201
          Top = 30.23624
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'P'#225'gina: [PAGE#]'
        end
        object SysMemo2: TfrxMemoView
          Left = 642.5201
          Top = 45.35436
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Fecha: [DATE]'
        end
        object SysMemo3: TfrxMemoView
          Left = 642.5201
          Top = 60.47248
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Hora: [TIME]'
        end
        object MemoTitulo1: TfrxMemoView
          Left = 0
          Top = 100
          Width = 80
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cuenta'
        end
        object MemoTitulo2: TfrxMemoView
          Left = 80
          Top = 100
          Width = 420
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Descripci'#243'n'
        end
        object MemoTitulo3: TfrxMemoView
          Left = 500
          Top = 100
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'D'#233'bito'
        end
        object MemoTitulo4: TfrxMemoView
          Left = 620
          Top = 100
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cr'#233'dito'
        end
        object Line1: TfrxLineView
          Top = 100
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
        object Line2: TfrxLineView
          Top = 116
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
      end
      object GroupHeader1: TfrxGroupHeader
        Top = 200
        Width = 740.409927
        Height = 0
        Condition = 'QryNmMovto2."COD_CONC"'
      end
      object GroupHeader2: TfrxGroupHeader
        Top = 240
        Width = 740.409927
        Height = 0
        Condition = 'QryNmMovto2."COD_CUEN"'
      end
      object MasterData1: TfrxMasterData
        Top = 280
        Width = 740.409927
        Height = 0.88188
        DataSetName = 'QryNmMovto2'
        OnBeforePrint = frxRNmRConcMasterData1OnBeforePrint
      end
      object GroupFooter2: TfrxGroupFooter
        Top = 320
        Width = 740.409927
        Height = 16
        OnBeforePrint = frxRNmRConcGroupFooter2OnBeforePrint
        object QryNmMovto2COD_CUEN: TfrxMemoView
          Left = 0
          Top = 0
          Width = 80
          Height = 16
          DataSetName = 'QryNmMovto2'
          DataField = 'COD_CUEN'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovto2DtfNmbCuenta: TfrxMemoView
          Left = 80
          Top = 0
          Width = 420
          Height = 16
          DataSetName = 'QryNmMovto2'
          DataField = 'DtfNmbCuenta'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValDebito: TfrxMemoView
          Left = 500
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCredito: TfrxMemoView
          Left = 620
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object GroupFooter1: TfrxGroupFooter
        Top = 360
        Width = 740.409927
        Height = 16
        OnBeforePrint = frxRNmRConcGroupFooter1OnBeforePrint
        object MemoConcepto: TfrxMemoView
          Left = 0
          Top = 0
          Width = 108
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          WordWrap = False
          GapX = 0
          Text = 'Total por Concepto:'
        end
        object MemoNomConcepto: TfrxMemoView
          Left = 108
          Top = 0
          Width = 392
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          WordWrap = False
          GapX = 0
          Text = '[QryNmMovto2."COD_CONC"] [QryNmMovto2."DtfNmbConcepto"]'
        end
        object QRLblValDebConc: TfrxMemoView
          Left = 500
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblValCreConc: TfrxMemoView
          Left = 620
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 400
        Width = 740.409927
        Height = 56
        OnBeforePrint = frxRNmRConcReportSummary1OnBeforePrint
        object MemoTotal: TfrxMemoView
          Left = 456
          Top = 13
          Width = 44
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          WordWrap = False
          GapX = 0
          Text = 'TOTAL:'
        end
        object QRLblValDebTot: TfrxMemoView
          Left = 500
          Top = 13
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblValCreTot: TfrxMemoView
          Left = 620
          Top = 13
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object MemoRegistros: TfrxMemoView
          Left = 0
          Top = 40
          Width = 740
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'N'#250'mero de Registros de Detalle: [COUNT(MasterData1,0)]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 900
        Width = 740.409927
        Height = 15.11812
        object Memo3: TfrxMemoView
          Left = 0
          Top = 0
          Width = 151.1812
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          HAlign = haRight
          Text = 'VelmoR: [gStNomProg]'
        end
        object Memo4: TfrxMemoView
          Left = 226.7718
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Usuario: [gStCodUsua]'
        end
        object Memo5: TfrxMemoView
          Left = 415.7483
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Velmor by Quenvar'
        end
        object Memo6: TfrxMemoView
          Left = 604.7248
          Top = 0
          Width = 136.06308
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsItalic]
          Text = 'Halvorix'
        end
      end
    end
  end
  object frxRNmREnti: TfrxReport
    DataSets.Strings = ('QryGnEmpre' 'QryNmMovto2')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStDateFormat' 'gStNomProg' ' Reporte' 'gSmCodEmpr')
    OnGetValue = frxRNmREntiGetValue
    OnStartReport = frxRNmREntiOnStartReport
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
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
        Top = 18.89765
        Width = 740.409927
        Height = 124
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 94.48825
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 11.33859
          Width = 489.5436
          Height = 34.89765
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smMaxHeight
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 415.7483
          Top = 48.23624
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Memo1: TfrxMemoView
          Left = 151.1812
          Top = 63.23624
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'N'#243'mina - Reporte imputaci'#243'n contable SAP'
        end
        object Memo2: TfrxMemoView
          Left = 151.1812
          Top = 78.35436
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'Reporte Por Entidad.'
        end
        object SysMemo1: TfrxMemoView
          Left = 642.5201
          Top = 30.23624
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'P'#225'gina: [PAGE#]'
        end
        object SysMemo2: TfrxMemoView
          Left = 642.5201
          Top = 45.35436
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Fecha: [DATE]'
        end
        object SysMemo3: TfrxMemoView
          Left = 642.5201
          Top = 60.47248
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Hora: [TIME]'
        end
        object MemoTitulo1: TfrxMemoView
          Left = 0
          Top = 100
          Width = 80
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cuenta'
        end
        object MemoTitulo2: TfrxMemoView
          Left = 80
          Top = 100
          Width = 420
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Descripci'#243'n'
        end
        object MemoTitulo3: TfrxMemoView
          Left = 500
          Top = 100
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'D'#233'bito'
        end
        object MemoTitulo4: TfrxMemoView
          Left = 620
          Top = 100
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cr'#233'dito'
        end
        object Line1: TfrxLineView
          Top = 100
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
        object Line2: TfrxLineView
          Top = 116
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
      end
      object GroupHeader1: TfrxGroupHeader
        Top = 200
        Width = 740.409927
        Height = 20
        Condition = 'QryNmMovto2."COD_CONC"'
        object MemoEntidad: TfrxMemoView
          Left = 0
          Top = 0
          Width = 60
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          WordWrap = False
          GapX = 0
          Text = 'Entidad:'
        end
        object MemoNomEntidad: TfrxMemoView
          Left = 60
          Top = 0
          Width = 680
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          WordWrap = False
          GapX = 0
          Text = '[QryNmMovto2."COD_CONC"] [QryNmMovto2."DtfNmbEntidad"]'
        end
      end
      object MasterData1: TfrxMasterData
        Top = 240
        Width = 740.409927
        Height = 16
        DataSetName = 'QryNmMovto2'
        OnBeforePrint = frxRNmREntiMasterData1OnBeforePrint
        object QryNmMovto2COD_CUEN: TfrxMemoView
          Left = 0
          Top = 0
          Width = 80
          Height = 16
          DataSetName = 'QryNmMovto2'
          DataField = 'COD_CUEN'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovto2DtfNmbCuenta: TfrxMemoView
          Left = 80
          Top = 0
          Width = 420
          Height = 16
          DataSetName = 'QryNmMovto2'
          DataField = 'DtfNmbCuenta'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValDebi: TfrxMemoView
          Left = 500
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCred: TfrxMemoView
          Left = 620
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object GroupFooter1: TfrxGroupFooter
        Top = 280
        Width = 740.409927
        Height = 16
        OnBeforePrint = frxRNmREntiGroupFooter1OnBeforePrint
        OnAfterPrint = frxRNmREntiGroupFooter1OnAfterPrint
        object MemoTotEntidad: TfrxMemoView
          Left = 400
          Top = 0
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          WordWrap = False
          GapX = 0
          Text = 'Total por Concepto:'
        end
        object QRLblValDebiConc: TfrxMemoView
          Left = 500
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCredConc: TfrxMemoView
          Left = 620
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 320
        Width = 740.409927
        Height = 48
        OnBeforePrint = frxRNmREntiReportSummary1OnBeforePrint
        object MemoTotal: TfrxMemoView
          Left = 400
          Top = 8
          Width = 100
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          WordWrap = False
          GapX = 0
          Text = 'TOTAL:'
        end
        object QRLblValDebiTota: TfrxMemoView
          Left = 500
          Top = 8
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblValCredTota: TfrxMemoView
          Left = 620
          Top = 8
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object MemoRegistros: TfrxMemoView
          Left = 0
          Top = 32
          Width = 740
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'N'#250'mero de Registros de Detalle: [COUNT(MasterData1,0)]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 900
        Width = 740.409927
        Height = 15.11812
        object Memo3: TfrxMemoView
          Left = 0
          Top = 0
          Width = 151.1812
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          HAlign = haRight
          Text = 'VelmoR: [gStNomProg]'
        end
        object Memo4: TfrxMemoView
          Left = 226.7718
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Usuario: [gStCodUsua]'
        end
        object Memo5: TfrxMemoView
          Left = 415.7483
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Velmor by Quenvar'
        end
        object Memo6: TfrxMemoView
          Left = 604.7248
          Top = 0
          Width = 136.06308
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsItalic]
          Text = 'Halvorix'
        end
      end
    end
  end
  object frxRNmTercero: TfrxReport
    DataSets.Strings = ('QryGnEmpre' 'QryNmMovto')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStDateFormat' 'gStNomProg' ' Reporte' 'gSmCodEmpr')
    OnGetValue = frxRNmTerceroGetValue
    OnStartReport = frxRNmTerceroOnStartReport
    PreviewOptions.Zoom = 1
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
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
        Top = 18.89765
        Width = 740.409927
        Height = 124
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 94.48825
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 11.33859
          Width = 453.5436
          Height = 18.89765
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smMaxHeight
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 415.7483
          Top = 30.23624
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Memo1: TfrxMemoView
          Left = 151.1812
          Top = 45.23624
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'N'#243'mina - Reporte imputaci'#243'n contable SAP'
        end
        object Memo2: TfrxMemoView
          Left = 151.1812
          Top = 60.35436
          Width = 453.5436
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          ShiftMode = smWhenOverlapped
          Text = 'Reporte por tercero.'
        end
        object SysMemo1: TfrxMemoView
          Left = 642.5201
          Top = 30.23624
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'P'#225'gina: [PAGE#]'
        end
        object SysMemo2: TfrxMemoView
          Left = 642.5201
          Top = 45.35436
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Fecha: [DATE]'
        end
        object SysMemo3: TfrxMemoView
          Left = 642.5201
          Top = 60.47248
          Width = 98.26778
          Height = 15.11811
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          VAlign = vaCenter
          Text = 'Hora: [TIME]'
        end
        object MemoTitulo1: TfrxMemoView
          Left = 0
          Top = 100
          Width = 64
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cuenta'
        end
        object MemoTitulo2: TfrxMemoView
          Left = 64
          Top = 100
          Width = 368
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Descripci'#243'n'
        end
        object MemoTitulo3: TfrxMemoView
          Left = 432
          Top = 100
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'D'#233'bito'
        end
        object MemoTitulo4: TfrxMemoView
          Left = 552
          Top = 100
          Width = 120
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Cr'#233'dito'
        end
        object MemoTitulo5: TfrxMemoView
          Left = 672
          Top = 100
          Width = 68
          Height = 16
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ShiftMode = smWhenOverlapped
          Text = 'Concepto'
        end
        object Line1: TfrxLineView
          Top = 100
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
        object Line2: TfrxLineView
          Top = 116
          Width = 740
          Frame.Width = 2
          Frame.Color = clBlack
        end
      end
      object GroupHeader1: TfrxGroupHeader
        Top = 200
        Width = 740.409927
        Height = 16
        Condition = 'QryNmMovto."NIT_TERC"'
        object MemoTercero: TfrxMemoView
          Left = 0
          Top = 0
          Width = 64
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          WordWrap = False
          GapX = 0
          Text = 'TERCERO:'
        end
        object MemoNomTercero: TfrxMemoView
          Left = 64
          Top = 0
          Width = 676
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          WordWrap = False
          GapX = 0
          Text = '[QryNmMovto."NIT_TERC"] [QryNmMovto."DtfNomNive"]'
        end
      end
      object MasterData1: TfrxMasterData
        Top = 240
        Width = 740.409927
        Height = 16
        DataSetName = 'QryNmMovto'
        OnBeforePrint = frxRNmTerceroMasterData1OnBeforePrint
        object QryNmMovtoCOD_CUEN: TfrxMemoView
          Left = 0
          Top = 0
          Width = 64
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CUEN'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoDtfNmbCuenta: TfrxMemoView
          Left = 64
          Top = 0
          Width = 368
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'DtfNmbCuenta'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValDebito: TfrxMemoView
          Left = 432
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QRLblValCredito: TfrxMemoView
          Left = 552
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
        object QryNmMovtoCOD_CONC: TfrxMemoView
          Left = 672
          Top = 0
          Width = 68
          Height = 16
          DataSetName = 'QryNmMovto'
          DataField = 'COD_CONC'
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
        end
      end
      object GroupFooter1: TfrxGroupFooter
        Top = 280
        Width = 740.409927
        Height = 20
        OnBeforePrint = frxRNmTerceroGroupFooter1OnBeforePrint
        OnAfterPrint = frxRNmTerceroGroupFooter1OnAfterPrint
        object MemoSubtotal: TfrxMemoView
          Left = 380
          Top = 0
          Width = 52
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          WordWrap = False
          GapX = 0
          Text = 'Subtotal:'
        end
        object QRLblSubTotalDebito: TfrxMemoView
          Left = 432
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblSubTotalCredito: TfrxMemoView
          Left = 552
          Top = 0
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 320
        Width = 740.409927
        Height = 48
        OnBeforePrint = frxRNmTerceroReportSummary1OnBeforePrint
        object MemoTotal: TfrxMemoView
          Left = 380
          Top = 7
          Width = 52
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          WordWrap = False
          GapX = 0
          Text = 'TOTAL:'
        end
        object QRLblTotalDebito: TfrxMemoView
          Left = 432
          Top = 7
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object QRLblTotalCredito: TfrxMemoView
          Left = 552
          Top = 7
          Width = 120
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
        end
        object MemoRegistros: TfrxMemoView
          Left = 0
          Top = 32
          Width = 740
          Height = 16
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HAlign = haRight
          Text = 'N'#250'mero de Registros de Detalle: [COUNT(MasterData1,0)]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 900
        Width = 740.409927
        Height = 15.11812
        object Memo3: TfrxMemoView
          Left = 0
          Top = 0
          Width = 151.1812
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          HAlign = haRight
          Text = 'VelmoR: [gStNomProg]'
        end
        object Memo4: TfrxMemoView
          Left = 226.7718
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Usuario: [gStCodUsua]'
        end
        object Memo5: TfrxMemoView
          Left = 415.7483
          Top = 0
          Width = 188.9765
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          Text = 'Velmor by Quenvar'
        end
        object Memo6: TfrxMemoView
          Left = 604.7248
          Top = 0
          Width = 136.06308
          Height = 15.11812
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsItalic]
          Text = 'Halvorix'
        end
      end
    end
  end
  object frxPDFExport1: TfrxPDFExport
    UseFileCache = True
    ShowProgress = True
    OverwritePrompt = False
    DataOnly = False
    PrintOptimized = False
    Outline = False
    Background = False
    HTMLTags = True
    Quality = 95
    Transparency = False
    Author = 'FastReport'
    Subject = 'FastReport PDF export'
    ProtectionFlags = [ePrint, eModify, eCopy, eAnnot]
    HideToolbar = False
    HideMenubar = False
    HideWindowUI = False
    FitWindow = False
    CenterWindow = False
    PrintScaling = False
    PdfA = False
  end
  object frxDesigner1: TfrxDesigner
  end
end
