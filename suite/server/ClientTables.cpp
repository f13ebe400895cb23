/*
 * Fixed lists of the tables and functions a client's query text may use, with membership tests
 * that ignore case. Each list is built on its first use and kept for the life of the program. A
 * name found in neither table list, such as GN_UEMPR, fails both table tests.
 */
#include "suite/server/ClientTables.h"

namespace clienttables {

const QStringList& CompanyTables()
{
    static const QStringList t{
        QStringLiteral("GN_EMPRE"), QStringLiteral("NM_SAPMC"), QStringLiteral("NM_SAPCN"), QStringLiteral("NM_CONCE"),
        QStringLiteral("NM_RELCC"), QStringLiteral("NM_UNEST"), QStringLiteral("GN_CCOST"), QStringLiteral("GN_NIVEL"),
        QStringLiteral("NM_ENTID"), QStringLiteral("NM_PARIC"), QStringLiteral("NM_SAPRE"), QStringLiteral("NM_BEPRO"),
        QStringLiteral("GN_TERCE")};
    return t;
}

const QStringList& OpenTables()
{
    static const QStringList t{QStringLiteral("GN_PAISE"), QStringLiteral("GN_DIVIP")};
    return t;
}

QString RightsTable()
{
    return QStringLiteral("GN_UEMPR");
}

QString ScopeTable()
{
    return QStringLiteral("SRV_EMPRESAS_SESION");
}

bool IsCompanyTable(const QString& name)
{
    // Compares the whole name, so nm_sapmc matches NM_SAPMC, but a name with a schema prefix or
    // surrounding blanks does not.
    return CompanyTables().contains(name, Qt::CaseInsensitive);
}

bool IsOpenTable(const QString& name)
{
    return OpenTables().contains(name, Qt::CaseInsensitive);
}

bool IsAllowedFunction(const QString& name)
{
    // Whole names again: substr passes while substring is refused. A function becomes callable
    // only by being added here.
    static const QStringList f{
        QStringLiteral("like"),  QStringLiteral("upper"),  QStringLiteral("lower"),   QStringLiteral("trim"),
        QStringLiteral("rtrim"), QStringLiteral("ltrim"),  QStringLiteral("coalesce"), QStringLiteral("ifnull"),
        QStringLiteral("nullif"), QStringLiteral("length"), QStringLiteral("substr"), QStringLiteral("abs"),
        QStringLiteral("round"), QStringLiteral("count"),  QStringLiteral("sum"),     QStringLiteral("total"),
        QStringLiteral("min"),   QStringLiteral("max"),    QStringLiteral("avg")};
    return f.contains(name, Qt::CaseInsensitive);
}

} // namespace clienttables
