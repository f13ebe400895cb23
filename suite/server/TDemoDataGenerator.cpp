#include "suite/server/TDemoDataGenerator.h"

#include "rtl/Exception.h"
#include "suite/server/ServerSchema.h"
#include "suite/server/ServerSecurity.h"
#include "suite/server/TServerDatabase.h"

#include <QBuffer>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <QStringList>
#include <vector>

namespace {

// splitmix64: a small generator whose sequence is the same everywhere (std distributions are
// not specified bit for bit across libraries).
class Rng {
public:
    explicit Rng(quint64 seed) : m_state(seed) {}
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& v) { return v[size_t(below(int(v.size())))]; }

private:
    quint64 m_state;
};

// A prepared insert: the statement is compiled once, each Row binds and runs it.
class Inserter {
public:
    Inserter(TServerDatabase& db, const QString& table, const QStringList& columns)
        : m_table(table), m_query(db.Connection())
    {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        if (!m_query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")),
                                                                                   marks.join(QStringLiteral(", ")))))
            throw EDatabaseError(m_query.lastError().text());
        m_count = columns.size();
    }
    void Row(const QVariantList& values)
    {
        if (values.size() != m_count)
            throw EDatabaseError(QStringLiteral("%1: %2 values for %3 columns").arg(m_table).arg(values.size()).arg(m_count));
        for (int i = 0; i < values.size(); ++i)
            m_query.bindValue(i, values[i]);
        if (!m_query.exec())
            throw EDatabaseError(QStringLiteral("%1: %2").arg(m_table, m_query.lastError().text()));
        ++m_rows;
    }
    int Rows() const { return m_rows; }

private:
    QString m_table;
    QSqlQuery m_query;
    int m_count = 0;
    int m_rows = 0;
};

const QStringList kCompanyNames = {
    QStringLiteral("Industrias Andinas S.A."),        QStringLiteral("Comercializadora del Valle Ltda."),
    QStringLiteral("Servicios Integrales del Caribe S.A.S."), QStringLiteral("Transportes La Sabana S.A."),
    QStringLiteral("Alimentos El Trigal S.A.S."),     QStringLiteral("Constructora Altamira Ltda."),
    QStringLiteral("Textiles Santa Rosa S.A."),       QStringLiteral("Laboratorios Quindío S.A.S."),
};

const QStringList kFirstNames = {
    QStringLiteral("María"),   QStringLiteral("José"),    QStringLiteral("Luis"),     QStringLiteral("Ana"),
    QStringLiteral("Carlos"),  QStringLiteral("Luz Marina"), QStringLiteral("Jorge"), QStringLiteral("Diana"),
    QStringLiteral("Andrés"),  QStringLiteral("Paola"),   QStringLiteral("Juan Pablo"), QStringLiteral("Sandra"),
    QStringLiteral("Fernando"), QStringLiteral("Claudia"), QStringLiteral("Óscar"),    QStringLiteral("Natalia"),
    QStringLiteral("Ricardo"), QStringLiteral("Gloria"),  QStringLiteral("Héctor"),   QStringLiteral("Marcela"),
};

const QStringList kSurnames = {
    QStringLiteral("Rodríguez"), QStringLiteral("Gómez"),   QStringLiteral("Martínez"), QStringLiteral("López"),
    QStringLiteral("García"),    QStringLiteral("Hernández"), QStringLiteral("Pérez"),  QStringLiteral("Sánchez"),
    QStringLiteral("Ramírez"),   QStringLiteral("Torres"),  QStringLiteral("Díaz"),     QStringLiteral("Vargas"),
    QStringLiteral("Castro"),    QStringLiteral("Moreno"),  QStringLiteral("Rojas"),    QStringLiteral("Muñoz"),
    QStringLiteral("Jiménez"),   QStringLiteral("Ortiz"),   QStringLiteral("Salazar"),  QStringLiteral("Quintero"),
};

struct Account {
    const char* code;
    const char* name;
};

// The chart of accounts of a payroll: expenses (5), liabilities (2) and provisions.
const std::vector<Account> kAccounts = {
    {"5105060000", "Sueldos"},
    {"5105150000", "Horas extras y recargos"},
    {"5105270000", "Auxilio de transporte"},
    {"5105300000", "Cesantías"},
    {"5105330000", "Intereses sobre cesantías"},
    {"5105360000", "Prima de servicios"},
    {"5105390000", "Vacaciones"},
    {"5105680000", "Aportes a administradoras de riesgos laborales"},
    {"5105690000", "Aportes a entidades promotoras de salud"},
    {"5105700000", "Aportes a fondos de pensiones"},
    {"5105720000", "Aportes a cajas de compensación familiar"},
    {"5105750000", "Aportes al ICBF"},
    {"5105780000", "Aportes al SENA"},
    {"2505050000", "Salarios por pagar"},
    {"2510100000", "Cesantías consolidadas"},
    {"2515050000", "Intereses sobre cesantías por pagar"},
    {"2370050000", "Aportes a EPS por pagar"},
    {"2380300000", "Fondos de pensiones por pagar"},
    {"2370060000", "Aportes a ARL por pagar"},
    {"2370100000", "Aportes parafiscales por pagar"},
    {"2610050000", "Provisión para obligaciones laborales"},
    {"2365050000", "Retención en la fuente por salarios"},
};

struct Concept {
    int code;
    const char* name;
    char type;         // N payroll, A parafiscal, P provision, S social security
    int debit;         // index into kAccounts
    int credit;
    const char* entityType;   // the entity a social-security concept is paid to
};

const std::vector<Concept> kConcepts = {
    {1, "Sueldo básico", 'N', 0, 13, nullptr},
    {5, "Horas extras diurnas", 'N', 1, 13, nullptr},
    {6, "Recargo nocturno", 'N', 1, 13, nullptr},
    {20, "Auxilio de transporte", 'N', 2, 13, nullptr},
    {35, "Vacaciones disfrutadas", 'N', 6, 13, nullptr},
    {60, "Retención en la fuente", 'N', 13, 21, nullptr},
    {101, "Aporte salud empleador", 'S', 8, 16, "EPS"},
    {102, "Aporte pensión empleador", 'S', 9, 17, "AFP"},
    {103, "Aporte riesgos laborales", 'S', 7, 18, "ARL"},
    {201, "Aporte caja de compensación", 'A', 10, 19, "CCF"},
    {202, "Aporte ICBF", 'A', 11, 19, nullptr},
    {203, "Aporte SENA", 'A', 12, 19, nullptr},
    {301, "Provisión cesantías", 'P', 3, 14, nullptr},
    {302, "Provisión intereses de cesantías", 'P', 4, 15, nullptr},
    {303, "Provisión prima de servicios", 'P', 5, 20, nullptr},
    {304, "Provisión vacaciones", 'P', 6, 20, nullptr},
};

struct Entity {
    const char* type;
    int code;
    const char* name;
    double nit;
};

// Codes are unique over all types: social-security lines carry the entity's code in their
// concept column, and the entity report finds the name by that code alone.
const std::vector<Entity> kEntities = {
    {"EPS", 1, "Salud Total EPS", 800130907},          {"EPS", 2, "Nueva EPS", 900156264},
    {"EPS", 3, "EPS Sura", 800088702},                 {"AFP", 11, "Porvenir Fondo de Pensiones", 800224808},
    {"AFP", 12, "Protección Pensiones y Cesantías", 800229739}, {"AFP", 13, "Colpensiones", 900336004},
    {"ARL", 21, "ARL Positiva", 860011153},            {"ARL", 22, "ARL Sura", 860002183},
    {"CCF", 31, "Caja de Compensación Comfama", 890900841}, {"CCF", 32, "Compensar", 860066942},
};

// The entities of one type, for the lines of a social-security concept.
std::vector<const Entity*> entitiesOfType(const char* type)
{
    std::vector<const Entity*> found;
    for (const Entity& e : kEntities)
        if (qstrcmp(e.type, type) == 0)
            found.push_back(&e);
    return found;
}

QByteArray logo(const QString& initials, Rng& rng)
{
    QImage image(160, 96, QImage::Format_ARGB32);
    const QColor base = QColor::fromHsv(rng.below(360), 140 + rng.below(80), 150 + rng.below(80));
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawRoundedRect(QRectF(4, 4, 152, 88), 14, 14);
    p.setBrush(base.lighter(150));
    p.drawEllipse(QPointF(38, 48), 26, 26);
    p.setBrush(base.darker(160));
    p.drawRect(QRectF(76, 62, 68, 8));
    // Text needs the font database, which only a GUI application has.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        f.setPixelSize(28);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(70, 16, 84, 44), Qt::AlignCenter, initials.left(3));
    }
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QString initialsOf(const QString& name)
{
    QString out;
    for (const QString& w : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (w.at(0).isUpper())
            out += w.at(0);
    return out.left(10);
}

} // namespace

std::map<QString, int> TDemoDataGenerator::Generate(TServerDatabase& db, const TDemoDataOptions& o)
{
    if (o.Companies < 1 || o.Companies > 999)
        throw EConvertError(QStringLiteral("El número de empresas debe estar entre 1 y 999: %1").arg(o.Companies));
    if (o.Lines < 0)
        throw EConvertError(QStringLiteral("El número de líneas no puede ser negativo: %1").arg(o.Lines));

    Rng rng(o.Seed);
    const bool pg = db.IsPostgres();
    // Fixed audit time, so that the same options give the same rows.
    const QDateTime stamp(QDate(2026, 1, 2), QTime(8, 0));
    const QVariant audit(TServerDatabase::SqliteDateText(stamp));
    auto when = [](const QDateTime& d) { return QVariant(TServerDatabase::SqliteDateText(d)); };
    const QVariant null;
    const QString user = QString::fromLatin1(DemoUser);
    std::map<QString, int> counts;

    db.Begin();
    try {
        // Emptied, with their numbering restarted: a second run writes the same rows.
        for (const TTableDef& t : serverschema::Tables()) {
            db.Exec(QStringLiteral("DELETE FROM ") + t.Name);
            if (pg)
                for (const TColumnDef& col : t.Columns)
                    if (col.Kind == TColumnKind::Identity)
                        db.Exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 RESTART WITH 1").arg(t.Name, col.Name));
        }
        if (!pg)
            db.Exec(QStringLiteral("DELETE FROM sqlite_sequence"));
        // The lines' indexes are built once after the load, not kept up line by line.
        const TTableDef& lineTable = *serverschema::FindTable(QStringLiteral("NM_SAPMC"));
        for (size_t i = 1; i <= lineTable.Indexes.size(); ++i)
            db.Exec(QStringLiteral("DROP INDEX IF EXISTS IX_NM_SAPMC_%1").arg(i));

        // Political division: a country with departments, municipalities and localities.
        {
            Inserter paise(db, QStringLiteral("GN_PAISE"),
                           {"COD_PAIS", "NOM_PAIS", "ABR_PAIS", "IND_PAIS", "COD_MONE", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
            paise.Row({169, QStringLiteral("Colombia"), QStringLiteral("COL"), 57, 1, user, audit, QStringLiteral("A")});
            paise.Row({862, QStringLiteral("Venezuela"), QStringLiteral("VEN"), 58, 2, user, audit, QStringLiteral("A")});
            paise.Row({218, QStringLiteral("Ecuador"), QStringLiteral("ECU"), 593, 3, user, audit, QStringLiteral("A")});
            counts[QStringLiteral("GN_PAISE")] = paise.Rows();
            Inserter divip(db, QStringLiteral("GN_DIVIP"), {"COD_PAIS", "COD_DPTO", "COD_MPIO", "COD_LOCA", "NOM_MPIO"});
            struct D {
                int dpto;
                const char* name;
                std::vector<std::pair<int, const char*>> towns;
            };
            const std::vector<D> depts = {
                {5, "Antioquia", {{1, "Medellín"}, {88, "Bello"}, {266, "Envigado"}}},
                {11, "Bogotá D.C.", {{1, "Bogotá"}}},
                {76, "Valle del Cauca", {{1, "Cali"}, {520, "Palmira"}, {892, "Yumbo"}}},
                {8, "Atlántico", {{1, "Barranquilla"}, {758, "Soledad"}}},
            };
            for (const D& d : depts) {
                divip.Row({169, d.dpto, 0, 0, QString::fromUtf8(d.name)});
                for (const auto& [mpio, name] : d.towns) {
                    divip.Row({169, d.dpto, mpio, 0, QString::fromUtf8(name)});
                    divip.Row({169, d.dpto, mpio, 1, QStringLiteral("Centro")});
                    divip.Row({169, d.dpto, mpio, 2, QStringLiteral("Zona rural")});
                }
            }
            counts[QStringLiteral("GN_DIVIP")] = divip.Rows();
        }

        // Users, programs and rights. PER_MISO's fifth flag grants a type-C user the program.
        {
            Inserter usuar(db, QStringLiteral("GN_USUAR"),
                           {"COD_USUA", "NOM_USUA", "TIP_USUA", "PAS_HASH", "IND_BLOQ", "MEN_BLOQ", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
            const QVariant hash = o.DemoPassword.isEmpty() ? null : QVariant(serversecurity::HashPassword(o.DemoPassword));
            usuar.Row({user, QStringLiteral("Usuario de demostración"), QStringLiteral("A"), hash, QStringLiteral("N"), null,
                       user, audit, QStringLiteral("A")});
            usuar.Row({QStringLiteral("CONTADOR"), QStringLiteral("Contador general"), QStringLiteral("C"), null,
                       QStringLiteral("N"), null, user, audit, QStringLiteral("A")});
            usuar.Row({QStringLiteral("AUDITOR"), QStringLiteral("Auditor externo"), QStringLiteral("D"), null, QStringLiteral("S"),
                       QStringLiteral("Usuario bloqueado por vencimiento del contrato"), user, audit, QStringLiteral("A")});
            counts[QStringLiteral("GN_USUAR")] = usuar.Rows();
            Inserter progr(db, QStringLiteral("GN_PROGR"),
                           {"COD_PROG", "NOM_PROG", "IND_BLOQ", "MEN_BLOQ", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
            progr.Row({QString::fromLatin1(Program), QStringLiteral("Reporte imputación contable SAP"), QStringLiteral("N"), null,
                       user, audit, QStringLiteral("A")});
            progr.Row({QStringLiteral("VNmLiqui"), QStringLiteral("Liquidación de nómina"), QStringLiteral("N"), null, user, audit,
                       QStringLiteral("A")});
            progr.Row({QStringLiteral("VNmCierr"), QStringLiteral("Cierre de periodo"), QStringLiteral("S"),
                       QStringLiteral("Programa en mantenimiento"), user, audit, QStringLiteral("A")});
            counts[QStringLiteral("GN_PROGR")] = progr.Rows();
            Inserter uprog(db, QStringLiteral("GN_UPROG"), {"COD_USUA", "COD_PROG", "PER_MISO", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
            uprog.Row({user, QString::fromLatin1(Program), QStringLiteral("NNNNS"), user, audit, QStringLiteral("A")});
            uprog.Row({user, QStringLiteral("VNmCierr"), QStringLiteral("NNNNS"), user, audit, QStringLiteral("A")});
            uprog.Row({QStringLiteral("CONTADOR"), QString::fromLatin1(Program), QStringLiteral("NNNNN"), user, audit, QStringLiteral("A")});
            uprog.Row({QStringLiteral("AUDITOR"), QString::fromLatin1(Program), QStringLiteral("NNNNS"), user, audit, QStringLiteral("A")});
            counts[QStringLiteral("GN_UPROG")] = uprog.Rows();
        }

        Inserter empre(db, QStringLiteral("GN_EMPRE"),
                       {"COD_EMPR", "INI_EMPR", "NOM_EMPR", "BMP_REPO", "NIT_EMPR", "PAI_EMPR", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        Inserter uempr(db, QStringLiteral("GN_UEMPR"), {"COD_USUA", "COD_EMPR", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        Inserter sapcn(db, QStringLiteral("NM_SAPCN"), {"COD_EMPR", "COD_CUEN", "NOM_CUEN", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        Inserter conce(db, QStringLiteral("NM_CONCE"),
                       {"COD_EMPR", "COD_CONC", "NOM_CONC", "ABR_CONC", "TIP_CONC", "RES_SALD", "CON_FIJO", "UNI_CONC",
                        "FOR_UNIC", "TFE_CONT", "INT_CONT", "ACT_USUA", "ACT_HORA", "ACT_ESTA", "CAS_CONT", "HOM_SIND"});
        Inserter relcc(db, QStringLiteral("NM_RELCC"),
                       {"COD_EMPR", "COD_CONC", "NOM_CONC", "TIP_CONC", "COD_SUCU", "COD_CUEN", "CTA_CTRP", "TIP_CONT",
                        "TIP_MANO", "IND_CUEN", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        Inserter ccost(db, QStringLiteral("GN_CCOST"), {"COD_EMPR", "COD_CCOS", "NOM_CCOS", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        Inserter nivel(db, QStringLiteral("GN_NIVEL"),
                       {"COD_EMPR", "NUM_NIVE", "COD_NIVE", "NOM_NIVE", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        Inserter unest(db, QStringLiteral("NM_UNEST"), {"COD_EMPR", "COD_UNES", "NOM_UNES", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        Inserter entid(db, QStringLiteral("NM_ENTID"),
                       {"COD_EMPR", "TIP_ENTI", "COD_ENTI", "NIT_ENTI", "NRO_VERI", "NOM_ENTI", "COD_SUCU", "DIR_ENTI",
                        "TEL_ENTI", "IND_ACTI", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        Inserter terce(db, QStringLiteral("GN_TERCE"),
                       {"COD_EMPR", "COD_TERC", "NOM_TERC", "APE_TERC", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        Inserter bepro(db, QStringLiteral("NM_BEPRO"),
                       {"COD_EMPR", "COD_PROV", "NIT_BENE", "NOM_BENE", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        Inserter sapre(db, QStringLiteral("NM_SAPRE"),
                       {"COD_EMPR", "TIP_RELA", "COD_EMPL", "TIP_ENTI", "COD_ENTI", "COD_TERC", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        Inserter paric(db, QStringLiteral("NM_PARIC"), {"COD_EMPR", "REL_TERC", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        Inserter sapmc(db, QStringLiteral("NM_SAPMC"),
                       {"COD_EMPR", "FEC_PROC", "COD_CONC", "TIP_REGI", "CLA_CONT", "COD_CUEN", "COD_CCOS", "COD_UNEG",
                        "TIP_CONT", "TIP_MANO", "NIT_TERC", "VAL_TRAN", "NAT_TRAN", "OBS_ERVA"});

        const QStringList costCentres = {QStringLiteral("Administración"), QStringLiteral("Ventas"), QStringLiteral("Producción"),
                                         QStringLiteral("Logística"), QStringLiteral("Mantenimiento"),
                                         QStringLiteral("Recursos humanos"), QStringLiteral("Tecnología")};
        const QStringList months = {QStringLiteral("enero"),      QStringLiteral("febrero"), QStringLiteral("marzo"),
                                    QStringLiteral("abril"),      QStringLiteral("mayo"),    QStringLiteral("junio"),
                                    QStringLiteral("julio"),      QStringLiteral("agosto"),  QStringLiteral("septiembre"),
                                    QStringLiteral("octubre"),    QStringLiteral("noviembre"), QStringLiteral("diciembre")};
        std::vector<QVariant> periods;
        for (int m = 1; m <= 12; ++m) {
            const QDate d(2026, m, 1);
            periods.push_back(when(QDateTime(QDate(2026, m, d.daysInMonth()), QTime(0, 0))));
        }

        // Texts the lines repeat, made once.
        const QVariant regi[] = {QStringLiteral("01"), QStringLiteral("02")};
        const QVariant key[] = {QStringLiteral("40"), QStringLiteral("50")};
        const QVariant labour[] = {QStringLiteral("D"), QStringLiteral("I")};
        const QVariant nature[] = {QStringLiteral("D"), QStringLiteral("C")};
        const QVariant units[] = {QStringLiteral("U001"), QStringLiteral("U002"), QStringLiteral("U003")};
        std::vector<QVariant> accountCodes, centreCodes, typeTexts;
        for (const Account& a : kAccounts)
            accountCodes.push_back(QString::fromLatin1(a.code));
        for (int i = 0; i < costCentres.size(); ++i)
            centreCodes.push_back(QString::number((i + 1) * 100));
        std::map<char, int> firstOfType;
        std::vector<std::vector<QVariant>> remarks(12);
        for (size_t ki = 0; ki < kConcepts.size(); ++ki) {
            typeTexts.push_back(QString(QLatin1Char(kConcepts[ki].type)));
            firstOfType.emplace(kConcepts[ki].type, int(ki));
            for (int m = 0; m < 12; ++m)
                remarks[size_t(m)].push_back(QStringLiteral("Nómina %1 2026 - %2").arg(months[m], QString::fromUtf8(kConcepts[ki].name)));
        }

        for (int c = 1; c <= o.Companies; ++c) {
            const QString name = c <= kCompanyNames.size() ? kCompanyNames[c - 1]
                                                           : QStringLiteral("%1 %2").arg(kCompanyNames[(c - 1) % kCompanyNames.size()]).arg(c);
            const QString ini = initialsOf(name);
            empre.Row({c, ini, name, logo(ini, rng), 800000000.0 + 1000.0 * c + rng.below(1000), 169, user, audit,
                       QStringLiteral("A")});
            uempr.Row({user, c, user, audit, QStringLiteral("A")});
            if (c <= 2)
                uempr.Row({QStringLiteral("CONTADOR"), c, user, audit, QStringLiteral("A")});
            // Odd companies resolve counterparties through the relation table.
            paric.Row({c, c % 2 ? QStringLiteral("S") : QStringLiteral("N"), user, audit, QStringLiteral("A")});

            for (const Account& a : kAccounts)
                sapcn.Row({c, QString::fromLatin1(a.code), QString::fromUtf8(a.name), user, audit, QStringLiteral("A")});
            for (const Concept& k : kConcepts) {
                const QString kn = QString::fromUtf8(k.name);
                conce.Row({c, k.code, kn, kn.left(8).toUpper(), QString(QLatin1Char(k.type)), QStringLiteral("N"),
                           k.type == 'N' ? QStringLiteral("S") : QStringLiteral("N"), QStringLiteral("PESOS"),
                           QStringLiteral("N"), QStringLiteral("M"), QStringLiteral("S"), user, audit, QStringLiteral("A"),
                           k.code * 10, 0});
                for (int sucu = 0; sucu < 2; ++sucu)
                    relcc.Row({c, k.code, kn, QString(QLatin1Char(k.type)), sucu, QString::fromLatin1(kAccounts[size_t(k.debit)].code),
                               QString::fromLatin1(kAccounts[size_t(k.credit)].code), QString(QLatin1Char(k.type)),
                               sucu ? QStringLiteral("I") : QStringLiteral("D"), QStringLiteral("DEB"), user, audit,
                               QStringLiteral("A")});
            }
            for (int i = 0; i < costCentres.size(); ++i)
                ccost.Row({c, (i + 1) * 100, costCentres[i], user, audit, QStringLiteral("A")});
            for (int i = 0; i < 3; ++i) {
                nivel.Row({c, 1, i + 1, QStringLiteral("Regional %1").arg(QStringList{"Norte", "Centro", "Sur"}[i]), user, audit,
                           QStringLiteral("A")});
                nivel.Row({c, 2, i + 1, QStringLiteral("Zona %1").arg(i + 1), user, audit, QStringLiteral("A")});
                unest.Row({c, i + 1, QStringLiteral("Unidad de negocio %1").arg(i + 1), user, audit, QStringLiteral("A")});
            }
            for (const Entity& e : kEntities) {
                for (int sucu = 0; sucu < 2; ++sucu)
                    entid.Row({c, QString::fromLatin1(e.type), e.code, e.nit, rng.below(10),
                               sucu ? QStringLiteral("%1 - Sucursal").arg(QString::fromUtf8(e.name)) : QString::fromUtf8(e.name),
                               sucu, QStringLiteral("Calle %1 # %2-%3").arg(10 + rng.below(90)).arg(rng.below(80)).arg(rng.below(99)),
                               QStringLiteral("60%1").arg(1000000 + rng.below(8999999)), QStringLiteral("S"), user, audit,
                               QStringLiteral("A")});
                terce.Row({c, e.nit, QString::fromUtf8(e.name), null, user, audit, QStringLiteral("A")});
            }

            // Employees as third parties, with names and surnames.
            std::vector<double> employees;
            const int people = 60;
            for (int i = 0; i < people; ++i) {
                const double doc = 1000000000.0 + c * 1000000.0 + i * 37 + rng.below(30);
                employees.push_back(doc);
                const QString first = kFirstNames[rng.below(int(kFirstNames.size()))];
                const QString surname = kSurnames[rng.below(int(kSurnames.size()))] + QLatin1Char(' ') +
                                        kSurnames[rng.below(int(kSurnames.size()))];
                // A few records lack one of the two names.
                terce.Row({c, doc, i % 29 == 5 ? null : QVariant(first), i % 31 == 7 ? null : QVariant(surname), user, audit,
                           QStringLiteral("A")});
            }
            // Beneficiaries (for relations of type P); one without a number.
            for (int p = 1; p <= 4; ++p) {
                const double nit = 900500000.0 + c * 100 + p;
                bepro.Row({c, p, p == 4 ? null : QVariant(nit), QStringLiteral("Beneficiario %1").arg(p), user, audit,
                           QStringLiteral("A")});
                if (p != 4)
                    terce.Row({c, nit, QStringLiteral("Beneficiario"), QStringLiteral("Número %1").arg(p), user, audit,
                               QStringLiteral("A")});
            }
            // Posted numbers that the relation table maps, one row of each type.
            const double posted = 7000000000.0 + c * 1000;
            auto rel = [&](int i, const char* type, QVariant empl, QVariant entiType, QVariant enti) {
                sapre.Row({c, QString::fromLatin1(type), empl, entiType, enti, QString::number(qint64(posted + i)), user, audit,
                           QStringLiteral("A")});
            };
            rel(1, "E", employees[0], null, null);
            rel(2, "O", employees[1], null, null);
            rel(3, "P", 1, null, null);
            rel(4, "P", 4, null, null);   // beneficiary without a number
            rel(5, "N", 0, QStringLiteral("EPS"), 2);
            rel(6, "N", 0, QStringLiteral("AFP"), 9);   // no such entity
            rel(7, "X", employees[2], null, null);

            // Posting lines of this company, written as balanced postings: each debits a
            // concept's expense account and credits its liability with the same amount on the
            // same process date, so every company and date balances as payroll leaves it. An odd
            // count opens with a posting whose credit is split in two (net and withholding).
            const int lines = o.Lines / o.Companies + (c <= o.Lines % o.Companies ? 1 : 0);
            auto counterparty = [&](const Concept& k, bool debit) -> QVariant {
                const int roll = rng.below(100);
                if (roll < 8)
                    return null;                                 // without a counterparty
                if (roll < 11)
                    return QString::fromLatin1("");              // an empty counterparty (not null)
                if (roll < 15)
                    return QString::number(qint64(posted + 1 + rng.below(7)));   // resolved by relation
                if (k.entityType && !debit) {
                    const auto candidates = entitiesOfType(k.entityType);
                    return QString::number(qint64(candidates[size_t(rng.below(int(candidates.size())))]->nit));
                }
                return QString::number(qint64(employees[size_t(rng.below(people))]));
            };
            auto line = [&](const Concept& k, int ki, int conceptCode, bool debit, int account, const QVariant& date,
                            int month, double amount) {
                const bool expense = kAccounts[size_t(account)].code[0] == '5';
                sapmc.Row({c, date, conceptCode, k.type == 'P' ? regi[1] : regi[0], debit ? key[0] : key[1],
                           accountCodes[size_t(account)], expense ? centreCodes[size_t(rng.below(int(centreCodes.size())))] : null,
                           units[size_t(rng.below(3))], typeTexts[size_t(ki)], rng.chance(70) ? labour[0] : labour[1],
                           counterparty(k, debit), amount, debit ? nature[0] : nature[1], remarks[size_t(month)][size_t(ki)]});
            };
            const int withholding = 21;   // kAccounts: Retención en la fuente por salarios
            for (int written = 0, posting = 0; written < lines; ++posting) {
                // The first postings walk every type; the rest are drawn.
                const int ki = posting < 4 ? firstOfType["NASP"[posting]] : rng.below(int(kConcepts.size()));
                const Concept& k = kConcepts[size_t(ki)];
                int conceptCode = k.code;
                if (k.type == 'S') {
                    const auto candidates = entitiesOfType(k.entityType);
                    conceptCode = candidates[size_t(rng.below(int(candidates.size())))]->code;
                }
                const int month = rng.below(12);
                const QVariant& date = periods[size_t(month)];
                const double base = k.type == 'N' ? 900000 + rng.below(6000000) : 40000 + rng.below(700000);
                const double amount = double(qint64(base * 100 + rng.below(100))) / 100.0;
                line(k, ki, conceptCode, true, k.debit, date, month, amount);
                ++written;
                if (written == lines)
                    break;   // a company of one line cannot balance
                if ((lines - written) % 2 == 0 && lines - written >= 2) {
                    // Split credit: the remainder keeps the cents exact.
                    const double net = double(qint64(amount * 90.0)) / 100.0;
                    line(k, ki, conceptCode, false, k.credit, date, month, net);
                    line(k, ki, conceptCode, false, withholding, date, month, double(qint64(amount * 100.0 + 0.5) - qint64(net * 100.0 + 0.5)) / 100.0);
                    written += 2;
                } else {
                    line(k, ki, conceptCode, false, k.credit, date, month, amount);
                    ++written;
                }
            }
        }

        for (const QString& sql : serverschema::CreateStatements(lineTable, pg))
            db.Exec(sql);

        // A logged session, so the log providers have lines to show.
        Inserter dloge(db, QStringLiteral("GN_DLOGE"),
                       {"ACT_USUA", "ACT_HORA", "ACT_ESTA", "COD_EMPR", "RMT_LOGP", "COD_USUA", "COD_PROG", "FEC_PROC", "RMT_THRD",
                        "TXT_ERRO"});
        dloge.Row({user, audit, QStringLiteral("A"), 1, 1, user, QString::fromLatin1(Program), audit, 0,
                   QStringLiteral("<b>17</b>  Cuenta sin centro de costo\r\n<b>18</b>  Tercero sin nombre")});
        dloge.Row({user, audit, QStringLiteral("A"), 1, 1, user, QStringLiteral("VNmLiqui"), audit, 1,
                   QStringLiteral("Concepto 999 sin relación contable")});
        Inserter logpr(db, QStringLiteral("GN_LOGPR"),
                       {"COD_EMPR", "RMT_LOGP", "COD_USUA", "COD_PROG", "FEC_INIC", "FEC_FINA", "EST_PROC", "ACT_USUA",
                        "ACT_HORA", "ACT_ESTA"});
        logpr.Row({1, 1, user, QString::fromLatin1(Program), audit, audit, QStringLiteral("T"), user, audit, QStringLiteral("A")});

        counts[QStringLiteral("GN_EMPRE")] = empre.Rows();
        counts[QStringLiteral("GN_UEMPR")] = uempr.Rows();
        counts[QStringLiteral("NM_SAPCN")] = sapcn.Rows();
        counts[QStringLiteral("NM_CONCE")] = conce.Rows();
        counts[QStringLiteral("NM_RELCC")] = relcc.Rows();
        counts[QStringLiteral("GN_CCOST")] = ccost.Rows();
        counts[QStringLiteral("GN_NIVEL")] = nivel.Rows();
        counts[QStringLiteral("NM_UNEST")] = unest.Rows();
        counts[QStringLiteral("NM_ENTID")] = entid.Rows();
        counts[QStringLiteral("GN_TERCE")] = terce.Rows();
        counts[QStringLiteral("NM_BEPRO")] = bepro.Rows();
        counts[QStringLiteral("NM_SAPRE")] = sapre.Rows();
        counts[QStringLiteral("NM_PARIC")] = paric.Rows();
        counts[QStringLiteral("NM_SAPMC")] = sapmc.Rows();
        counts[QStringLiteral("GN_DLOGE")] = dloge.Rows();
        counts[QStringLiteral("GN_LOGPR")] = logpr.Rows();
        db.Commit();
    } catch (...) {
        db.Rollback();
        throw;
    }
    return counts;
}
