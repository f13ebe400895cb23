/*
 * Describes the server's tables once and derives from that both the SQL that creates them and the
 * dataset field types. The column lists are parsed by columns, table adds the key, indexes and
 * private mark, and makeTables collects the results into the vector that Tables builds on first
 * use. CreateStatements then writes one definition out for SQLite or PostgreSQL. A new column kind
 * has to be added to columns, sqlType and FieldType together.
 */
#include "suite/server/ServerSchema.h"

#include "rtl/Exception.h"

namespace {

// Columns written compactly: "NAME kind[size][!]" separated by commas; kinds s small integer,
// i integer, f float, t text (size follows), m long text, d date-time, b blob, a identity;
// "!" marks NOT NULL.
std::vector<TColumnDef> columns(const char* list)
{
    std::vector<TColumnDef> out;
    for (QString item : QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        item = item.trimmed();
        // The first blank parts name from kind: "COD_CUEN t16!" gives COD_CUEN and "t16!", which
        // ends as text of size 16, not null.
        const int blank = item.indexOf(QLatin1Char(' '));
        TColumnDef c;
        c.Name = item.left(blank).toUpper();
        QString kind = item.mid(blank + 1).trimmed();
        // The mark has to go before the size is read, since toInt on "16!" would fail and give 0.
        if (kind.endsWith(QLatin1Char('!'))) {
            c.NotNull = true;
            kind.chop(1);
        }
        // Reads the first character unchecked, so each entry must have a kind after its name.
        switch (kind.at(0).toLatin1()) {
        case 's': c.Kind = TColumnKind::SmallInt; break;
        case 'i': c.Kind = TColumnKind::Integer; break;
        case 'f': c.Kind = TColumnKind::Float; break;
        // A t without a number would get size 0 and become VARCHAR(0), so text entries must carry
        // their size.
        case 't': c.Kind = TColumnKind::Text; c.Size = kind.mid(1).toInt(); break;
        case 'm': c.Kind = TColumnKind::LongText; break;
        case 'd': c.Kind = TColumnKind::DateTime; break;
        case 'b': c.Kind = TColumnKind::Blob; break;
        // An identity column is not null even without the mark, as in "RMT_SALI a".
        case 'a': c.Kind = TColumnKind::Identity; c.NotNull = true; break;
        // A wrong letter in any list shows up at the first call of Tables, because that is when
        // the lists are parsed.
        default: throw Exception(QStringLiteral("Column kind %1 of %2 unknown").arg(kind, c.Name));
        }
        out.push_back(c);
    }
    return out;
}

TTableDef table(const char* name, const char* cols, const char* key, std::vector<QStringList> indexes = {},
                bool isPrivate = false)
{
    TTableDef t;
    t.Name = QString::fromLatin1(name);
    t.Columns = columns(cols);
    // An empty key text gives an empty list, and CreateStatements then writes no primary key. Key
    // names are put in upper case like the column names; index columns are taken as written.
    t.PrimaryKey = QString::fromLatin1(key).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& k : t.PrimaryKey)
        k = k.trimmed().toUpper();
    t.Indexes = std::move(indexes);
    t.Private = isPrivate;
    return t;
}

// Starts with a comma because it is appended to a finished column list. All three columns accept
// null here; tables that need them not null write them out themselves.
const char* const kAudit = ", ACT_USUA t8, ACT_HORA d, ACT_ESTA t1";

std::vector<TTableDef> makeTables()
{
    std::vector<TTableDef> t;
    const QByteArray audit(kAudit);
    // Returns a temporary whose constData pointer lasts until the end of the full expression. That
    // covers the call of table, which copies the text, but the pointer must not be kept in a
    // variable.
    auto withAudit = [&](const char* cols) { return QByteArray(cols) + audit; };

    t.push_back(table("GN_EMPRE", withAudit("COD_EMPR s!, INI_EMPR t10!, NOM_EMPR t80!, BMP_REPO b, NIT_EMPR f!, PAI_EMPR s").constData(), "COD_EMPR"));
    // No primary key, so identical movement lines can be stored side by side. Both indexes begin
    // with the company, the column the movement providers filter on.
    t.push_back(table("NM_SAPMC",
                      "COD_EMPR s!, FEC_PROC d!, COD_CONC i!, TIP_REGI t2!, CLA_CONT t2!, COD_CUEN t16!, "
                      "COD_CCOS t16, COD_UNEG t4!, TIP_CONT t1!, TIP_MANO t1!, NIT_TERC t17, VAL_TRAN f!, "
                      "NAT_TRAN t1!, OBS_ERVA t255!",
                      "", {{"COD_EMPR", "FEC_PROC"}, {"COD_EMPR", "COD_CUEN"}}));
    t.push_back(table("NM_SAPCN", withAudit("COD_EMPR s!, COD_CUEN t16!, NOM_CUEN t60!").constData(), "COD_EMPR,COD_CUEN"));
    // Spells out its audit columns instead of using withAudit because they are not null here. The
    // lower-case names are stored in upper case by columns.
    t.push_back(table("NM_CONCE",
                      "cod_empr s!, cod_conc s!, nom_conc t40, abr_conc t8, tip_conc t1, res_sald t1, con_fijo t1, "
                      "con_reaj s, red_valo t1, liq_prop t1, cap_como t1, exi_fech t1, exi_ccos t1, exi_terc t1, "
                      "cod_acum s, uni_conc t15, pri_conc s, val_mini f, val_maxi f, for_unic t1!, eva_auto t255, "
                      "eva_nove t255, fli_auto t255, fli_nove t255, man_base t1, bas_unic t1, cod_prot s, "
                      "man_rang t1, ran_unic t1, var_rang t10, uni_rang t1, tfe_cont t1, mes_cont s, dia_cont s, "
                      "cod_rang s, afe_ende t1, pri_ende s, per_espe t1, num_peri s, mes_liqu s, dia_liqu s, "
                      "afe_dian t1, int_cont t1, act_usua t8!, act_hora d!, act_esta t1!, CAS_CONT i, "
                      "ADJ_GUID t36, HOM_SIND s",
                      "COD_EMPR,COD_CONC"));
    t.push_back(table("NM_RELCC",
                      "cod_empr s!, cod_conc s!, nom_conc t40, tip_conc t1, cod_sucu s, cod_cuen t16, "
                      "cta_ctrp t16, tip_cont t1, tip_mano t1, ind_cuen t3, act_usua t8, act_hora d, act_esta t1",
                      "", {{"COD_EMPR", "COD_CONC"}}));
    t.push_back(table("NM_UNEST", withAudit("COD_EMPR s!, COD_UNES s!, NOM_UNES t40").constData(), "COD_EMPR,COD_UNES"));
    t.push_back(table("GN_CCOST", withAudit("COD_EMPR s!, COD_CCOS s!, NOM_CCOS t40").constData(), "COD_EMPR,COD_CCOS"));
    t.push_back(table("GN_NIVEL", withAudit("COD_EMPR s!, NUM_NIVE s!, COD_NIVE s!, NOM_NIVE t40").constData(),
                      "COD_EMPR,NUM_NIVE,COD_NIVE"));
    // The key has the type before the code, which does not suit a lookup without the type. The
    // extra index puts company, code and COD_SUCU first and the type last, so it fits the filter
    // and the order of DtsPNmEntid3.
    t.push_back(table("NM_ENTID",
                      "cod_empr s!, tip_enti t3!, cod_enti s!, nit_enti f, nro_veri s, nom_enti t100, cod_sucu s!, "
                      "cod_inte s, act_usua t8, act_hora d, act_esta t1, rif_enti t20, dir_enti t50, tel_enti t20, "
                      "ema_enti t50, per_cont t70, mod_pago t1, num_cuen t30, obs_erva t250, cod_suc1 t12, "
                      "POR_APOR f, POR_PRIM f, FEC_INIC d, FEC_FINA d, VAL_TOPR f, DIS_FOND t1, NOT_IFIC t1, "
                      "CAS_CONT i, POR_COMS f, POR_PRSE f, VAL_TOPE f, FEC_INVI d, FEC_FIVI d, IND_ACTI t1, "
                      "USA_CRPV t1, RUT_CCRV t255, ALI_CCRV t255, TIP_ENCR t3, ADJ_GUID t36",
                      "COD_EMPR,TIP_ENTI,COD_ENTI,COD_SUCU", {{"COD_EMPR", "COD_ENTI", "COD_SUCU", "TIP_ENTI"}}));
    t.push_back(table("NM_PARIC", withAudit("COD_EMPR s!, REL_TERC t1").constData(), "COD_EMPR"));
    // Has no primary key, so a company may hold several rows for one COD_TERC. The index covers
    // the two columns DtsPNmSapre filters on.
    t.push_back(table("NM_SAPRE", withAudit("COD_EMPR s!, TIP_RELA t1!, COD_EMPL f, TIP_ENTI t3, COD_ENTI s, COD_TERC t17!").constData(),
                      "", {{"COD_EMPR", "COD_TERC"}}));
    t.push_back(table("NM_BEPRO", withAudit("COD_EMPR s!, COD_PROV s!, NIT_BENE f, NOM_BENE t100").constData(), "COD_EMPR,COD_PROV"));
    t.push_back(table("GN_TERCE", withAudit("COD_EMPR s!, COD_TERC f!, NOM_TERC t100, APE_TERC t100").constData(),
                      "COD_EMPR,COD_TERC"));
    t.push_back(table("GN_PAISE", withAudit("COD_PAIS s!, NOM_PAIS t40, ABR_PAIS t8, IND_PAIS i, COD_MONE s").constData(), "COD_PAIS"));
    t.push_back(table("GN_DIVIP", "COD_PAIS s!, COD_DPTO s!, COD_MPIO s!, COD_LOCA s!, NOM_MPIO t30",
                      "COD_PAIS,COD_DPTO,COD_MPIO,COD_LOCA"));
    // The log numbers its rows itself (the identity column is the row key).
    t.push_back(table("GN_DLOGE",
                      "ACT_USUA t8!, ACT_HORA d!, ACT_ESTA t1!, COD_EMPR s!, RMT_LOGP i!, COD_USUA t8!, "
                      "COD_PROG t8!, FEC_PROC d!, RMT_ERRO a, RMT_THRD i!, TXT_ERRO m",
                      "RMT_ERRO", {{"COD_EMPR", "RMT_LOGP"}}));
    // The key takes in user and program, so the same RMT_LOGP may occur once for each combination
    // of them within a company.
    t.push_back(table("GN_LOGPR", withAudit("COD_EMPR s!, RMT_LOGP i!, COD_USUA t8!, COD_PROG t8!, FEC_INIC d, FEC_FINA d, "
                                            "EST_PROC t1").constData(),
                      "COD_EMPR,RMT_LOGP,COD_USUA,COD_PROG"));
    t.push_back(table("GN_RGPRO", withAudit("COD_EMPR s!, RMT_IPRO i!, COD_USUA t8!, COD_PROG t8!, FEC_INIC d, TXT_PROC t255").constData(),
                      "COD_EMPR,RMT_IPRO,COD_USUA,COD_PROG"));
    t.push_back(table("GN_PROGR", withAudit("COD_PROG t8!, NOM_PROG t60, IND_BLOQ t1, MEN_BLOQ t200").constData(), "COD_PROG"));
    t.push_back(table("GN_CORMT", "COD_EMPR s!, NOM_TABL t30!, RMT_MAXI i", "COD_EMPR,NOM_TABL"));
    // RMT_FLAG is a plain integer, unlike the identity RMT_ERRO of GN_DLOGE, so the writer must
    // supply it. It has to be unique only within a company.
    t.push_back(table("GN_DLOGF",
                      "ACT_USUA t8!, ACT_HORA d!, ACT_ESTA t1!, COD_EMPR s!, RMT_LOGP i!, COD_USUA t8!, "
                      "COD_PROG t8!, FEC_PROC d, RMT_FLAG i!, TXT_FLAG m",
                      "COD_EMPR,RMT_FLAG"));
    // The users' companies and program rights. PER_MISO holds the flags that follow the
    // user-type letter in the permission string.
    t.push_back(table("GN_UEMPR", withAudit("COD_USUA t8!, COD_EMPR s!").constData(), "COD_USUA,COD_EMPR"));
    t.push_back(table("GN_UPROG", withAudit("COD_USUA t8!, COD_PROG t8!, PER_MISO t20!").constData(), "COD_USUA,COD_PROG"));
    // Program exits and the notes of the notes button.
    t.push_back(table("GN_SALID", "RMT_SALI a, COD_USUA t8!, COD_PROG t8!, COD_EMPR s, RMT_SESI i, FEC_SALI d!", "RMT_SALI"));
    t.push_back(table("GN_NOTAS", "RMT_NOTA a, NOM_FORM t40!, COD_USUA t8!, FEC_NOTA d!, TXT_NOTA m!", "RMT_NOTA",
                      {{"NOM_FORM"}}));
    // The server's own: users with their password hashes, and the session data it issued.
    t.push_back(table("GN_USUAR", withAudit("COD_USUA t8!, NOM_USUA t60, TIP_USUA t1!, PAS_HASH t200, IND_BLOQ t1, MEN_BLOQ t200").constData(),
                      "COD_USUA", {}, true));
    // Marked private like GN_USUAR. The index on HAS_DATO lets a session be found by that value
    // without reading the whole table.
    t.push_back(table("GN_SESIO", "RMT_SESI a, COD_USUA t8!, HAS_DATO t64!, FEC_EMIS d!, FEC_VENC d!", "RMT_SESI",
                      {{"HAS_DATO"}}, true));
    return t;
}

// Only blobs and identity columns differ between the two databases; the other kinds give the same
// text for both.
QString sqlType(const TColumnDef& c, bool pg)
{
    switch (c.Kind) {
    case TColumnKind::SmallInt: return QStringLiteral("SMALLINT");
    case TColumnKind::Integer: return QStringLiteral("INTEGER");
    case TColumnKind::Float: return QStringLiteral("DOUBLE PRECISION");
    case TColumnKind::Text: return QStringLiteral("VARCHAR(%1)").arg(c.Size);
    case TColumnKind::LongText: return QStringLiteral("TEXT");
    case TColumnKind::DateTime: return QStringLiteral("TIMESTAMP");
    case TColumnKind::Blob: return pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    case TColumnKind::Identity:
        // BY DEFAULT lets an insert bring its own number. For SQLite the type must be exactly
        // INTEGER, as only an INTEGER PRIMARY KEY stands for the row number.
        return pg ? QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY") : QStringLiteral("INTEGER");
    }
    return {};
}

} // namespace

// The pointer leads into Columns, so it holds only while the definition lives and its columns are
// unchanged. Null means there is no such column.
const TColumnDef* TTableDef::FindColumn(const QString& name) const
{
    for (const TColumnDef& c : Columns)
        if (c.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

namespace serverschema {

const std::vector<TTableDef>& Tables()
{
    // Built once and constant afterwards, so pointers from FindTable stay good. If a column list
    // throws, the static stays unset and the next call builds again.
    static const std::vector<TTableDef> tables = makeTables();
    return tables;
}

const TTableDef* FindTable(const QString& name)
{
    for (const TTableDef& t : Tables())
        if (t.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// The table's statement comes first and its indexes follow, so the list must be run in order.
QStringList CreateStatements(const TTableDef& table, bool postgres)
{
    QStringList cols;
    // SQLite numbers rows itself only through an INTEGER PRIMARY KEY, so an identity column is
    // the key there; it is the key in PostgreSQL too, for one meaning on both.
    bool identityKey = false;
    for (const TColumnDef& c : table.Columns) {
        QString line = c.Name + QLatin1Char(' ') + sqlType(c, postgres);
        // For RMT_SALI SQLite gets "INTEGER PRIMARY KEY AUTOINCREMENT". PostgreSQL goes to the
        // next branch, gets NOT NULL after the identity type, and has its key written below.
        if (c.Kind == TColumnKind::Identity && !postgres) {
            line += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
            identityKey = true;
        } else if (c.NotNull) {
            line += QStringLiteral(" NOT NULL");
        }
        cols << line;
    }
    // SQLite rejects a second primary key, so the clause is left out once the identity column is
    // the key. A table with an identity column should therefore name that column alone as its key.
    if (!table.PrimaryKey.isEmpty() && !identityKey)
        cols << QStringLiteral("PRIMARY KEY (%1)").arg(table.PrimaryKey.join(QStringLiteral(", ")));
    QStringList out;
    // An existing table is left as it is, so a column added to a definition later does not reach
    // databases that already have the table.
    out << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table.Name, cols.join(QStringLiteral(", ")));
    int n = 0;
    // Names come from the position: NM_SAPMC gets IX_NM_SAPMC_1 on COD_EMPR, FEC_PROC and
    // IX_NM_SAPMC_2 on COD_EMPR, COD_CUEN. Reordering the indexes of a definition keeps those
    // names, so an existing database goes on with its old columns under them.
    for (const QStringList& index : table.Indexes)
        out << QStringLiteral("CREATE INDEX IF NOT EXISTS IX_%1_%2 ON %1 (%3)")
                   .arg(table.Name)
                   .arg(++n)
                   .arg(index.join(QStringLiteral(", ")));
    return out;
}

TFieldType FieldType(TColumnKind kind)
{
    switch (kind) {
    case TColumnKind::SmallInt: return ftSmallint;
    case TColumnKind::Integer:
    // To a dataset an identity value is an ordinary integer; that the database numbers it matters
    // only when the table is created.
    case TColumnKind::Identity: return ftInteger;
    case TColumnKind::Float: return ftFloat;
    case TColumnKind::Text: return ftString;
    case TColumnKind::LongText: return ftMemo;
    case TColumnKind::DateTime: return ftDateTime;
    case TColumnKind::Blob: return ftBlob;
    }
    // Reached only by a value outside the listed kinds.
    return ftUnknown;
}

} // namespace serverschema
