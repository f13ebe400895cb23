/*
 * Holds the named statements the server offers to client datasets and finds them by name. The
 * table is built on the first call of Providers and is constant from then on, so the reference
 * from Providers and the pointer from Find last as long as the program. Parameters are written as
 * :NAME, and whoever runs a statement must supply values under those names.
 */
#include "suite/server/ServerProviders.h"

namespace {

// Apart from DtsPGnUempr, which selects by user, and DtsPTemporal, which has no statement, each
// row filters on a company parameter. A new statement over company data needs the same filter, or
// it returns the rows of every company.
std::vector<TProviderDef> make()
{
    // Shared by two providers, so both give the same columns. Adjacent literals join without a
    // separator, so the first piece ends in the blank that keeps the words apart.
    const QString movement = QStringLiteral(
        "SELECT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG, "
        "TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, NAT_TRAN, OBS_ERVA FROM NM_SAPMC WHERE COD_EMPR = :SRV_COD_EMPR");
    // Names must differ by more than case, because Find returns the first match. DtsPNmEntid2
    // gives the full key of NM_ENTID and gets at most one row, while DtsPNmEntid3 leaves out the
    // type and may get several. In DtsPGnDloge the CAST gives the parameter a type, which
    // PostgreSQL needs when a bare parameter is tested for null.
    return {
        {QStringLiteral("DtsGnEmpre"),
         QStringLiteral("SELECT COD_EMPR, INI_EMPR, NOM_EMPR, BMP_REPO, NIT_EMPR, PAI_EMPR FROM GN_EMPRE "
                        "WHERE COD_EMPR = :PSM_COD_EMPR")},
        {QStringLiteral("DtsPEmpresa"),
         QStringLiteral("SELECT NOM_EMPR, NIT_EMPR, BMP_REPO FROM GN_EMPRE WHERE COD_EMPR = :CODEMPR")},
        {QStringLiteral("DtsPGnUempr"),
         QStringLiteral("SELECT U.COD_USUA, U.COD_EMPR, E.INI_EMPR, E.NOM_EMPR FROM GN_UEMPR U "
                        "JOIN GN_EMPRE E ON E.COD_EMPR = U.COD_EMPR "
                        "WHERE UPPER(U.COD_USUA) = UPPER(:P_COD_USUA) ORDER BY U.COD_EMPR")},
        {QStringLiteral("DtsPNmMovto"), movement},
        {QStringLiteral("DtsPNmMovto2"), movement},
        {QStringLiteral("DtsPNmRelcc"), QStringLiteral("select * from nm_relcc where cod_empr = :CODEMPR")},
        {QStringLiteral("DtsPNmCtaCo"),
         QStringLiteral("select cod_empr, cod_cuen, nom_cuen from nm_sapcn where cod_empr = :CODEMPR")},
        {QStringLiteral("DtsPNmUnest"), QStringLiteral("select cod_unes, nom_unes from nm_unest where cod_empr = :CODEMPR")},
        {QStringLiteral("DtsPNmConce"), QStringLiteral("select * from nm_conce where cod_empr = :CODEMPR")},
        {QStringLiteral("DtsPGnCcost"), QStringLiteral("select cod_ccos, nom_ccos from gn_ccost where cod_empr = :CODEMPR")},
        {QStringLiteral("DtsPGnNivel1"),
         QStringLiteral("select cod_nive, nom_nive from gn_nivel where cod_empr = :CODEMPR and num_nive = 1")},
        {QStringLiteral("DtsPNmEntid"),
         QStringLiteral("select cod_enti, nom_enti from nm_entid where cod_empr = :CODEMPR and cod_sucu = 0")},
        {QStringLiteral("DtsPNmParic"), QStringLiteral("SELECT REL_TERC FROM NM_PARIC WHERE COD_EMPR = :CODEMPR")},
        {QStringLiteral("DtsPNmSapre"),
         QStringLiteral("SELECT TIP_RELA, COD_EMPL, TIP_ENTI, COD_ENTI, COD_TERC FROM NM_SAPRE "
                        "WHERE COD_EMPR = :CODEMPR AND COD_TERC = :CODTERC")},
        {QStringLiteral("DtsPNmBepro"),
         QStringLiteral("select nit_bene from nm_bepro where cod_empr = :codempr and cod_prov = :codprov")},
        {QStringLiteral("DtsPNmEntid2"),
         QStringLiteral("select nit_enti from nm_entid where cod_empr = :codempr and tip_enti = :tipenti "
                        "and cod_enti = :codenti and cod_sucu = 0")},
        // A fixed-length key may arrive blank-padded (the grouped lines' COD_CUEN). Keys are
        // stored trimmed, so only the value is trimmed and the key's index answers every line.
        {QStringLiteral("DtsPNmCtaCo2"),
         QStringLiteral("SELECT COD_EMPR, COD_CUEN, NOM_CUEN FROM NM_SAPCN WHERE COD_EMPR = :P_COD_EMPR "
                        "AND COD_CUEN = RTRIM(:P_COD_CUEN)")},
        {QStringLiteral("DtsPNmConce2"),
         QStringLiteral("SELECT * FROM NM_CONCE WHERE COD_EMPR = :P_COD_EMPR AND COD_CONC = :P_COD_CONC")},
        {QStringLiteral("DtsPNmEntid3"),
         QStringLiteral("SELECT * FROM NM_ENTID WHERE COD_EMPR = :P_COD_EMPR AND COD_ENTI = :P_COD_ENTI "
                        "AND COD_SUCU = 0 ORDER BY TIP_ENTI")},
        {QStringLiteral("DtsPGnTerce"),
         QStringLiteral("SELECT COD_TERC, NOM_TERC, APE_TERC FROM GN_TERCE WHERE COD_EMPR = :P_COD_EMPR "
                        "AND COD_TERC = :P_COD_TERC")},
        // An unassigned program code reads every program's lines of the session.
        {QStringLiteral("DtsPGnDloge"),
         QStringLiteral("SELECT COD_EMPR, RMT_LOGP, COD_USUA, COD_PROG, FEC_PROC, RMT_ERRO, TXT_ERRO FROM GN_DLOGE "
                        "WHERE COD_EMPR = :PSM_COD_EMPR AND RMT_LOGP = :PIN_RMT_LOGP "
                        "AND (CAST(:PST_COD_PROG AS VARCHAR(8)) IS NULL "
                        "OR UPPER(RTRIM(COD_PROG)) = UPPER(RTRIM(:PST_COD_PROG))) ORDER BY RMT_ERRO")},
        {QStringLiteral("DtsPTemporal"), QString()},
    };
}

} // namespace

namespace serverproviders {

const std::vector<TProviderDef>& Providers()
{
    static const std::vector<TProviderDef> providers = make();
    return providers;
}

// Returns null for an unknown name, so callers must check. DtsPTemporal is found, but with an
// empty statement, which keeps "no text of its own" apart from "no such provider".
const TProviderDef* Find(const QString& name)
{
    // Asked on every call of a provider: names of another length are passed over unread.
    const QString wanted = name.trimmed();
    // The names are plain ASCII, where case does not change the length, so the size test cannot
    // drop a true match. For " dtspnmconce " the trimmed name has 11 characters: DtsPNmConce
    // matches, and DtsPNmConce2 with 12 is passed over.
    for (const TProviderDef& p : Providers())
        if (p.Name.size() == wanted.size() && p.Name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

} // namespace serverproviders
