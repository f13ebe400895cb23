/*
 * Replaces the contents of the server's tables with demonstration payroll data, inside one
 * transaction. Generate checks the options and passes them to a DemoWriter, whose Run empties the
 * tables, writes the shared records, then each company's catalogues, people and posting lines, and
 * last a logged session. Rows travel through Inserter objects, which also supply the counts
 * returned to the caller. The random choices come from one seeded Rng, so adding, removing or
 * reordering a draw changes the data written after it. The constant tables refer to one another by
 * position and by code, and must be edited together.
 */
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
        // The state moves by a fixed odd step and the shifts and multiplications scramble a copy
        // of it. Unsigned arithmetic wraps at 64 bits by definition, which the algorithm relies
        // on.
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Returns 0 to n - 1. n must be positive: zero would divide by zero, so an empty list must not
    // reach pick.
    int below(int n) { return int(next() % quint64(n)); }
    // chance(70) holds for the draws 0 to 69 and fails for 70 to 99.
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& v) { return v[size_t(below(int(v.size())))]; }

private:
    quint64 m_state;
};

// A prepared insert: the statement is compiled once, each Row binds and runs it.
class Inserter {
public:
    // The table and column names are pasted into the SQL text, so they must come from code; the
    // values are bound. The query belongs to the database's connection, which must stay open while
    // the Inserter is in use.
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
        // A prepared query keeps its bindings between runs, so without this check a short row
        // could be written with values left over from the row before.
        if (values.size() != m_count)
            throw EDatabaseError(QStringLiteral("%1: %2 values for %3 columns").arg(m_table).arg(values.size()).arg(m_count));
        for (int i = 0; i < values.size(); ++i)
            m_query.bindValue(i, values[i]);
        if (!m_query.exec())
            throw EDatabaseError(QStringLiteral("%1: %2").arg(m_table, m_query.lastError().text()));
        // Counted after a successful exec, so Rows reports the rows really inserted.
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
    // The first digit matters: WritePostings gives a cost centre to accounts that start with 5.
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
    // Also selects the behaviour of a posting line: S replaces the concept code with an entity's,
    // P changes the record type, and N draws larger amounts.
    char type;         // N payroll, A parafiscal, P provision, S social security
    // debit and credit are positions, so inserting or moving an account in kAccounts shifts every
    // later reference, including the fixed withholding index in WritePostings.
    int debit;         // index into kAccounts
    int credit;
    // Must be set for type S, because WritePostings looks entities up by it. Concept 201, of type
    // A, has one too, but there it affects only the counterparty of the credit line.
    const char* entityType;   // the entity a social-security concept is paid to
};

// Order counts: PrepareLineTexts records the first position of each type, and the texts it builds
// are indexed by position here. Concept 60 debits account 13, a liability, so its debit line has
// no cost centre, unlike those of the other concepts.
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
    // A double holds whole numbers of this size exactly.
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
    // The pointers refer to elements of the constant kEntities and stay valid after the return. A
    // type without entities gives an empty vector, which callers cannot draw from.
    std::vector<const Entity*> found;
    for (const Entity& e : kEntities)
        if (qstrcmp(e.type, type) == 0)
            found.push_back(&e);
    return found;
}

QByteArray logo(const QString& initials, Rng& rng)
{
    QImage image(160, 96, QImage::Format_ARGB32);
    // Hue runs over the full circle, while saturation stays within 140 to 219 and brightness
    // within 150 to 229, so the colour is neither pale nor very dark. Both this and the drawing
    // without text use the same draws, so a missing GUI does not shift the random sequence.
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
    // Painting ends before the image is encoded, so the PNG holds the finished drawing and the
    // painter no longer refers to the image.
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Takes the first letter of each word that begins with a capital: "Comercializadora del Valle
// Ltda." gives CVL, with "del" skipped. The result is cut at ten characters.
QString initialsOf(const QString& name)
{
    QString out;
    for (const QString& w : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (w.at(0).isUpper())
            out += w.at(0);
    return out.left(10);
}

const QStringList kCostCentres = {QStringLiteral("Administración"), QStringLiteral("Ventas"), QStringLiteral("Producción"),
                                  QStringLiteral("Logística"),      QStringLiteral("Mantenimiento"),
                                  QStringLiteral("Recursos humanos"), QStringLiteral("Tecnología")};
// Indexed from 0, so enero goes with month index 0 in PrepareLineTexts.
const QStringList kMonths = {QStringLiteral("enero"),   QStringLiteral("febrero"),   QStringLiteral("marzo"),
                             QStringLiteral("abril"),   QStringLiteral("mayo"),      QStringLiteral("junio"),
                             QStringLiteral("julio"),   QStringLiteral("agosto"),    QStringLiteral("septiembre"),
                             QStringLiteral("octubre"), QStringLiteral("noviembre"), QStringLiteral("diciembre")};

// One run of the generator: the steps in the order they write, sharing the random sequence,
// the audit columns and the prepared inserts.
class DemoWriter {
public:
    // The options are kept by reference and must outlive the writer; Generate runs it within a
    // single expression, while its own parameter is still alive.
    DemoWriter(TServerDatabase& db, const TDemoDataOptions& o)
        : m_db(db), m_o(o), m_rng(o.Seed), m_pg(db.IsPostgres()),
          // Fixed audit time, so that the same options give the same rows.
          m_audit(TServerDatabase::SqliteDateText(QDateTime(QDate(2026, 1, 2), QTime(8, 0)))),
          m_user(QString::fromLatin1(TDemoDataGenerator::DemoUser))
    {
    }

    // The deletions and all inserts form one unit: a failure in any step rolls back and rethrows,
    // so a partly written set is not committed. The order matters too, since the line indexes
    // dropped in EmptyTables are rebuilt only after the companies' lines are in place.
    std::map<QString, int> Run()
    {
        m_db.Begin();
        try {
            EmptyTables();
            WritePoliticalDivision();
            WriteUsersAndPrograms();
            WriteCompanies();
            // NM_SAPMC has to exist in the schema, as the pointer is dereferenced at once. The
            // table itself is already there, so its CREATE statement changes nothing and the index
            // statements do the work.
            const TTableDef& lineTable = *serverschema::FindTable(QStringLiteral("NM_SAPMC"));
            for (const QString& sql : serverschema::CreateStatements(lineTable, m_pg))
                m_db.Exec(sql);
            WriteLogSession();
            m_db.Commit();
        } catch (...) {
            m_db.Rollback();
            throw;
        }
        return m_counts;
    }

private:
    // Appends user, time and state in that order, so it suits only column lists that end in
    // ACT_USUA, ACT_HORA, ACT_ESTA. Tables with these columns elsewhere list the values by hand.
    QVariantList audited(QVariantList values) const
    {
        values << m_user << m_audit << QStringLiteral("A");
        return values;
    }
    // Dates are bound as text in this one format for both databases.
    static QVariant when(const QDateTime& d) { return QVariant(TServerDatabase::SqliteDateText(d)); }
    // Reads the count at the moment of the call, so it belongs after the table's last row.
    void count(const Inserter& table, const char* name) { m_counts[QString::fromLatin1(name)] = table.Rows(); }

    // Emptied, with their numbering restarted: a second run writes the same rows. The lines'
    // indexes are built once after the load, not kept up line by line.
    void EmptyTables()
    {
        // Clears every table in the schema, users and their password hashes included, not just
        // rows left by an earlier run.
        for (const TTableDef& t : serverschema::Tables()) {
            m_db.Exec(QStringLiteral("DELETE FROM ") + t.Name);
            if (m_pg)
                for (const TColumnDef& col : t.Columns)
                    if (col.Kind == TColumnKind::Identity)
                        m_db.Exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 RESTART WITH 1").arg(t.Name, col.Name));
        }
        // SQLite keeps its AUTOINCREMENT counters in this table, which exists only once a table
        // with such a column has been created.
        if (!m_pg)
            m_db.Exec(QStringLiteral("DELETE FROM sqlite_sequence"));
        const TTableDef& lineTable = *serverschema::FindTable(QStringLiteral("NM_SAPMC"));
        // Index names count from 1 and must match those CreateStatements gives. With a different
        // name IF EXISTS would quietly drop nothing, and the load would maintain the indexes line
        // by line.
        for (size_t i = 1; i <= lineTable.Indexes.size(); ++i)
            m_db.Exec(QStringLiteral("DROP INDEX IF EXISTS IX_NM_SAPMC_%1").arg(i));
    }

    // A country with departments, municipalities and localities.
    void WritePoliticalDivision()
    {
        // Code 169 is used again by the GN_DIVIP rows and by each company's PAI_EMPR, so it must
        // change in all three places together.
        Inserter paise(m_db, QStringLiteral("GN_PAISE"),
                       {"COD_PAIS", "NOM_PAIS", "ABR_PAIS", "IND_PAIS", "COD_MONE", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        paise.Row(audited({169, QStringLiteral("Colombia"), QStringLiteral("COL"), 57, 1}));
        paise.Row(audited({862, QStringLiteral("Venezuela"), QStringLiteral("VEN"), 58, 2}));
        paise.Row(audited({218, QStringLiteral("Ecuador"), QStringLiteral("ECU"), 593, 3}));
        count(paise, "GN_PAISE");
        Inserter divip(m_db, QStringLiteral("GN_DIVIP"), {"COD_PAIS", "COD_DPTO", "COD_MPIO", "COD_LOCA", "NOM_MPIO"});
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
            // Zeros mark the level: a department has municipality and locality 0, a municipality
            // has locality 0, and its two localities are 1 and 2. With 4 departments and 9
            // municipalities this gives 4 + 9 * 3 = 31 rows.
            divip.Row({169, d.dpto, 0, 0, QString::fromUtf8(d.name)});
            for (const auto& [mpio, name] : d.towns) {
                divip.Row({169, d.dpto, mpio, 0, QString::fromUtf8(name)});
                divip.Row({169, d.dpto, mpio, 1, QStringLiteral("Centro")});
                divip.Row({169, d.dpto, mpio, 2, QStringLiteral("Zona rural")});
            }
        }
        count(divip, "GN_DIVIP");
    }

    // Users, programs and rights. PER_MISO's fifth flag grants a type-C user the program.
    void WriteUsersAndPrograms()
    {
        const QVariant null;
        const QString program = QString::fromLatin1(TDemoDataGenerator::Program);
        Inserter usuar(m_db, QStringLiteral("GN_USUAR"),
                       {"COD_USUA", "NOM_USUA", "TIP_USUA", "PAS_HASH", "IND_BLOQ", "MEN_BLOQ", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        // HashPassword salts from the system generator, so this value differs between runs even
        // with the same seed. Without a demo password the column stays null, as it does for the
        // other two users.
        const QVariant hash = m_o.DemoPassword.isEmpty() ? null : QVariant(serversecurity::HashPassword(m_o.DemoPassword));
        usuar.Row(audited({m_user, QStringLiteral("Usuario de demostración"), QStringLiteral("A"), hash, QStringLiteral("N"), null}));
        usuar.Row(audited({QStringLiteral("CONTADOR"), QStringLiteral("Contador general"), QStringLiteral("C"), null,
                           QStringLiteral("N"), null}));
        usuar.Row(audited({QStringLiteral("AUDITOR"), QStringLiteral("Auditor externo"), QStringLiteral("D"), null,
                           QStringLiteral("S"), QStringLiteral("Usuario bloqueado por vencimiento del contrato")}));
        count(usuar, "GN_USUAR");
        Inserter progr(m_db, QStringLiteral("GN_PROGR"),
                       {"COD_PROG", "NOM_PROG", "IND_BLOQ", "MEN_BLOQ", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        progr.Row(audited({program, QStringLiteral("Reporte imputación contable SAP"), QStringLiteral("N"), null}));
        progr.Row(audited({QStringLiteral("VNmLiqui"), QStringLiteral("Liquidación de nómina"), QStringLiteral("N"), null}));
        progr.Row(audited({QStringLiteral("VNmCierr"), QStringLiteral("Cierre de periodo"), QStringLiteral("S"),
                           QStringLiteral("Programa en mantenimiento")}));
        count(progr, "GN_PROGR");
        Inserter uprog(m_db, QStringLiteral("GN_UPROG"), {"COD_USUA", "COD_PROG", "PER_MISO", "ACT_USUA", "ACT_HORA", "ACT_ESTA"});
        // The rights cover contrasting cases: the demo user holds a right to the blocked VNmCierr,
        // CONTADOR is of type C without the fifth flag, and AUDITOR has the flag but is a blocked
        // user. Nobody gets a right to VNmLiqui.
        uprog.Row(audited({m_user, program, QStringLiteral("NNNNS")}));
        uprog.Row(audited({m_user, QStringLiteral("VNmCierr"), QStringLiteral("NNNNS")}));
        uprog.Row(audited({QStringLiteral("CONTADOR"), program, QStringLiteral("NNNNN")}));
        uprog.Row(audited({QStringLiteral("AUDITOR"), program, QStringLiteral("NNNNS")}));
        count(uprog, "GN_UPROG");
    }

    // What one company's rows go through: every table a company owns.
    struct CompanyTables {
        // Each statement is prepared once and reused for all companies. The column order here is
        // what the Row calls follow; a changed count is caught by Inserter, but swapped columns of
        // like kind are not.
        explicit CompanyTables(TServerDatabase& db)
            : empre(db, QStringLiteral("GN_EMPRE"),
                    {"COD_EMPR", "INI_EMPR", "NOM_EMPR", "BMP_REPO", "NIT_EMPR", "PAI_EMPR", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}),
              uempr(db, QStringLiteral("GN_UEMPR"), {"COD_USUA", "COD_EMPR", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}),
              sapcn(db, QStringLiteral("NM_SAPCN"), {"COD_EMPR", "COD_CUEN", "NOM_CUEN", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}),
              conce(db, QStringLiteral("NM_CONCE"),
                    {"COD_EMPR", "COD_CONC", "NOM_CONC", "ABR_CONC", "TIP_CONC", "RES_SALD", "CON_FIJO", "UNI_CONC", "FOR_UNIC",
                     "TFE_CONT", "INT_CONT", "ACT_USUA", "ACT_HORA", "ACT_ESTA", "CAS_CONT", "HOM_SIND"}),
              relcc(db, QStringLiteral("NM_RELCC"),
                    {"COD_EMPR", "COD_CONC", "NOM_CONC", "TIP_CONC", "COD_SUCU", "COD_CUEN", "CTA_CTRP", "TIP_CONT", "TIP_MANO",
                     "IND_CUEN", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}),
              ccost(db, QStringLiteral("GN_CCOST"), {"COD_EMPR", "COD_CCOS", "NOM_CCOS", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}),
              nivel(db, QStringLiteral("GN_NIVEL"),
                    {"COD_EMPR", "NUM_NIVE", "COD_NIVE", "NOM_NIVE", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}),
              unest(db, QStringLiteral("NM_UNEST"), {"COD_EMPR", "COD_UNES", "NOM_UNES", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}),
              entid(db, QStringLiteral("NM_ENTID"),
                    {"COD_EMPR", "TIP_ENTI", "COD_ENTI", "NIT_ENTI", "NRO_VERI", "NOM_ENTI", "COD_SUCU", "DIR_ENTI", "TEL_ENTI",
                     "IND_ACTI", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}),
              terce(db, QStringLiteral("GN_TERCE"), {"COD_EMPR", "COD_TERC", "NOM_TERC", "APE_TERC", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}),
              bepro(db, QStringLiteral("NM_BEPRO"), {"COD_EMPR", "COD_PROV", "NIT_BENE", "NOM_BENE", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}),
              sapre(db, QStringLiteral("NM_SAPRE"),
                    {"COD_EMPR", "TIP_RELA", "COD_EMPL", "TIP_ENTI", "COD_ENTI", "COD_TERC", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}),
              paric(db, QStringLiteral("NM_PARIC"), {"COD_EMPR", "REL_TERC", "ACT_USUA", "ACT_HORA", "ACT_ESTA"}),
              sapmc(db, QStringLiteral("NM_SAPMC"),
                    {"COD_EMPR", "FEC_PROC", "COD_CONC", "TIP_REGI", "CLA_CONT", "COD_CUEN", "COD_CCOS", "COD_UNEG", "TIP_CONT",
                     "TIP_MANO", "NIT_TERC", "VAL_TRAN", "NAT_TRAN", "OBS_ERVA"})
        {
        }
        Inserter empre, uempr, sapcn, conce, relcc, ccost, nivel, unest, entid, terce, bepro, sapre, paric, sapmc;
    };

    void WriteCompanies()
    {
        CompanyTables t(m_db);
        // Must come before the loop, because WritePostings reads the periods, codes and remarks it
        // fills.
        PrepareLineTexts();
        for (int c = 1; c <= m_o.Companies; ++c) {
            WriteCompanyRecord(t, c);
            WriteCatalogues(t, c);
            // The employees' numbers are handed on so that the posting lines name people who exist
            // in GN_TERCE.
            const std::vector<double> employees = WriteThirdParties(t, c);
            WritePostings(t, c, employees);
        }
        // The inserters serve all companies, so counting after the loop gives totals over the
        // whole run.
        count(t.empre, "GN_EMPRE");
        count(t.uempr, "GN_UEMPR");
        count(t.sapcn, "NM_SAPCN");
        count(t.conce, "NM_CONCE");
        count(t.relcc, "NM_RELCC");
        count(t.ccost, "GN_CCOST");
        count(t.nivel, "GN_NIVEL");
        count(t.unest, "NM_UNEST");
        count(t.entid, "NM_ENTID");
        count(t.terce, "GN_TERCE");
        count(t.bepro, "NM_BEPRO");
        count(t.sapre, "NM_SAPRE");
        count(t.paric, "NM_PARIC");
        count(t.sapmc, "NM_SAPMC");
    }

    // Texts the lines repeat, made once.
    void PrepareLineTexts()
    {
        for (int m = 1; m <= 12; ++m) {
            const QDate d(2026, m, 1);
            // The process date is the last day of the month at midnight: index 1 holds 28 February
            // 2026.
            m_periods.push_back(when(QDateTime(QDate(2026, m, d.daysInMonth()), QTime(0, 0))));
        }
        for (const Account& a : kAccounts)
            m_accountCodes.push_back(QString::fromLatin1(a.code));
        for (int i = 0; i < kCostCentres.size(); ++i)
            m_centreCodes.push_back(QString::number((i + 1) * 100));
        m_remarks.resize(12);
        // Builds the remarks as [month][concept], both from 0, so a line can pick its text without
        // formatting it again.
        for (size_t ki = 0; ki < kConcepts.size(); ++ki) {
            m_typeTexts.push_back(QString(QLatin1Char(kConcepts[ki].type)));
            // emplace leaves an existing key alone, so the first position of each type is the one
            // kept: N 0, S 6, A 9 and P 12.
            m_firstOfType.emplace(kConcepts[ki].type, int(ki));
            for (int m = 0; m < 12; ++m)
                m_remarks[size_t(m)].push_back(
                    QStringLiteral("Nómina %1 2026 - %2").arg(kMonths[m], QString::fromUtf8(kConcepts[ki].name)));
        }
    }

    void WriteCompanyRecord(CompanyTables& t, int c)
    {
        // Beyond the eight names the list starts over with the number appended: company 9 takes
        // index (9 - 1) % 8 = 0 and becomes "Industrias Andinas S.A. 9".
        const QString name = c <= kCompanyNames.size() ? kCompanyNames[c - 1]
                                                       : QStringLiteral("%1 %2").arg(kCompanyNames[(c - 1) % kCompanyNames.size()]).arg(c);
        const QString ini = initialsOf(name);
        // Each company has its own block of 1000 numbers, so the random part cannot make two
        // companies share one. Values in a braced list are evaluated left to right, so the logo
        // takes its draws before the number does.
        t.empre.Row(audited({c, ini, name, logo(ini, m_rng), 800000000.0 + 1000.0 * c + m_rng.below(1000), 169}));
        t.uempr.Row(audited({m_user, c}));
        // CONTADOR is given at most the first two companies, which leaves a user with partial
        // access whenever there are more.
        if (c <= 2)
            t.uempr.Row(audited({QStringLiteral("CONTADOR"), c}));
        // Odd companies resolve counterparties through the relation table.
        t.paric.Row(audited({c, c % 2 ? QStringLiteral("S") : QStringLiteral("N")}));
    }

    // Chart of accounts, concepts with their account relations, cost centres, levels, business
    // units and entities.
    void WriteCatalogues(CompanyTables& t, int c)
    {
        for (const Account& a : kAccounts)
            t.sapcn.Row(audited({c, QString::fromLatin1(a.code), QString::fromUtf8(a.name)}));
        for (const Concept& k : kConcepts) {
            const QString kn = QString::fromUtf8(k.name);
            // The audit values are written out because two columns follow them here. CAS_CONT is
            // ten times the concept code, so 101 gives 1010.
            t.conce.Row({c, k.code, kn, kn.left(8).toUpper(), QString(QLatin1Char(k.type)), QStringLiteral("N"),
                         k.type == 'N' ? QStringLiteral("S") : QStringLiteral("N"), QStringLiteral("PESOS"), QStringLiteral("N"),
                         QStringLiteral("M"), QStringLiteral("S"), m_user, m_audit, QStringLiteral("A"), k.code * 10, 0});
            // Two relations per concept with the same accounts: branch 0 for labour type D and
            // branch 1 for I, which makes 32 rows per company for the 16 concepts.
            for (int sucu = 0; sucu < 2; ++sucu)
                t.relcc.Row(audited({c, k.code, kn, QString(QLatin1Char(k.type)), sucu,
                                     QString::fromLatin1(kAccounts[size_t(k.debit)].code),
                                     QString::fromLatin1(kAccounts[size_t(k.credit)].code), QString(QLatin1Char(k.type)),
                                     sucu ? QStringLiteral("I") : QStringLiteral("D"), QStringLiteral("DEB")}));
        }
        // The same (i + 1) * 100 rule produces m_centreCodes in PrepareLineTexts; if they
        // diverged, lines would carry centres missing from this table.
        for (int i = 0; i < kCostCentres.size(); ++i)
            t.ccost.Row(audited({c, (i + 1) * 100, kCostCentres[i]}));
        for (int i = 0; i < 3; ++i) {
            t.nivel.Row(audited({c, 1, i + 1, QStringLiteral("Regional %1").arg(QStringList{"Norte", "Centro", "Sur"}[i])}));
            t.nivel.Row(audited({c, 2, i + 1, QStringLiteral("Zona %1").arg(i + 1)}));
            t.unest.Row(audited({c, i + 1, QStringLiteral("Unidad de negocio %1").arg(i + 1)}));
        }
        for (const Entity& e : kEntities) {
            for (int sucu = 0; sucu < 2; ++sucu)
                t.entid.Row(audited({c, QString::fromLatin1(e.type), e.code, e.nit, m_rng.below(10),
                                     sucu ? QStringLiteral("%1 - Sucursal").arg(QString::fromUtf8(e.name)) : QString::fromUtf8(e.name),
                                     sucu,
                                     QStringLiteral("Calle %1 # %2-%3").arg(10 + m_rng.below(90)).arg(m_rng.below(80)).arg(m_rng.below(99)),
                                     QStringLiteral("60%1").arg(1000000 + m_rng.below(8999999)), QStringLiteral("S")}));
            // Written once per entity, outside the branch loop, because both branches share the
            // same number.
            t.terce.Row(audited({c, e.nit, QString::fromUtf8(e.name), QVariant()}));
        }
    }

    // Employees with names and surnames, beneficiaries, and the relations that map posted
    // numbers to them; returns the employees' numbers.
    std::vector<double> WriteThirdParties(CompanyTables& t, int c)
    {
        const QVariant null;
        std::vector<double> employees;
        for (int i = 0; i < kPeople; ++i) {
            // The step of 37 exceeds the largest random addition, 29, so numbers rise strictly and
            // never repeat within a company. The last one lies at most 59 * 37 + 29 = 2212 above
            // the company's base, far short of the next base a million higher.
            const double doc = 1000000000.0 + c * 1000000.0 + i * 37 + m_rng.below(30);
            employees.push_back(doc);
            // Both names are drawn even when one is then left out, which keeps the sequence the
            // same for every employee. First names are missing at positions 5 and 34, surnames at
            // 7 and 38.
            const QString first = kFirstNames[m_rng.below(int(kFirstNames.size()))];
            const QString surname = kSurnames[m_rng.below(int(kSurnames.size()))] + QLatin1Char(' ') +
                                    kSurnames[m_rng.below(int(kSurnames.size()))];
            // A few records lack one of the two names.
            t.terce.Row(audited({c, doc, i % 29 == 5 ? null : QVariant(first), i % 31 == 7 ? null : QVariant(surname)}));
        }
        // Beneficiaries (for relations of type P); one without a number.
        for (int p = 1; p <= 4; ++p) {
            // Beneficiary 4 still uses up a code but stores no number, and therefore gets no
            // GN_TERCE record either.
            const double nit = 900500000.0 + c * 100 + p;
            t.bepro.Row(audited({c, p, p == 4 ? null : QVariant(nit), QStringLiteral("Beneficiario %1").arg(p)}));
            if (p != 4)
                t.terce.Row(audited({c, nit, QStringLiteral("Beneficiario"), QStringLiteral("Número %1").arg(p)}));
        }
        // Posted numbers that the relation table maps, one row of each type.
        const double posted = postedBase(c);
        auto rel = [&](int i, const char* type, QVariant empl, QVariant entiType, QVariant enti) {
            // Converting to qint64 first writes all the digits; QString::number on a double would
            // by default shorten it to six significant digits with an exponent.
            t.sapre.Row(audited({c, QString::fromLatin1(type), empl, entiType, enti, QString::number(qint64(posted + i))}));
        };
        // The offsets 1 to 7 are the ones Counterparty draws, so a row added or removed here needs
        // the same change there. For company 1 they stand for the numbers 7000001001 to
        // 7000001007.
        rel(1, "E", employees[0], null, null);
        rel(2, "O", employees[1], null, null);
        rel(3, "P", 1, null, null);
        rel(4, "P", 4, null, null);   // beneficiary without a number
        rel(5, "N", 0, QStringLiteral("EPS"), 2);
        // The AFP codes in kEntities are 11 to 13, so 9 finds nothing.
        rel(6, "N", 0, QStringLiteral("AFP"), 9);   // no such entity
        rel(7, "X", employees[2], null, null);
        return employees;
    }

    static double postedBase(int c) { return 7000000000.0 + c * 1000; }

    QVariant Counterparty(const Concept& k, bool debit, int c, const std::vector<double>& employees)
    {
        // One draw decides the case by cumulative limits: 8 percent null, 3 percent empty, 4
        // percent a mapped number, and the remaining 85 percent an entity or an employee.
        const int roll = m_rng.below(100);
        if (roll < 8)
            return QVariant();                           // without a counterparty
        if (roll < 11)
            return QString::fromLatin1("");              // an empty counterparty (not null)
        if (roll < 15)
            return QString::number(qint64(postedBase(c) + 1 + m_rng.below(7)));   // resolved by relation
        // Only the credit side names the entity being paid; the debit of the same posting falls
        // through to an employee.
        if (k.entityType && !debit) {
            const auto candidates = entitiesOfType(k.entityType);
            return QString::number(qint64(candidates[size_t(m_rng.below(int(candidates.size())))]->nit));
        }
        return QString::number(qint64(employees[size_t(m_rng.below(kPeople))]));
    }

    // Posting lines of a company, written as balanced postings: each debits a concept's expense
    // account and credits its liability with the same amount on the same process date, so every
    // company and date balances as payroll leaves it. An odd count opens with a posting whose
    // credit is split in two (net and withholding).
    void WritePostings(CompanyTables& t, int c, const std::vector<double>& employees)
    {
        // Values repeated on the lines are built once as variants, not again for each row.
        static const QVariant regi[] = {QStringLiteral("01"), QStringLiteral("02")};
        static const QVariant key[] = {QStringLiteral("40"), QStringLiteral("50")};
        static const QVariant labour[] = {QStringLiteral("D"), QStringLiteral("I")};
        static const QVariant nature[] = {QStringLiteral("D"), QStringLiteral("C")};
        static const QVariant units[] = {QStringLiteral("U001"), QStringLiteral("U002"), QStringLiteral("U003")};
        const int withholding = 21;   // kAccounts: Retención en la fuente por salarios
        // The remainder goes to the first companies one line each: 10 lines over 3 companies give
        // 4, 3 and 3. With fewer lines than companies the later ones get none, and the loop below
        // does not run for them.
        const int lines = m_o.Lines / m_o.Companies + (c <= m_o.Lines % m_o.Companies ? 1 : 0);
        // ki must be the position of k in kConcepts, since it picks the type text and the remark.
        // conceptCode is passed separately because type S lines carry an entity's code instead of
        // k.code.
        auto line = [&](const Concept& k, int ki, int conceptCode, bool debit, int account, int month, double amount) {
            const bool expense = kAccounts[size_t(account)].code[0] == '5';
            // The braced list fixes the order of the draws: cost centre, unit, labour type,
            // counterparty. No centre is drawn for accounts outside class 5.
            t.sapmc.Row({c, m_periods[size_t(month)], conceptCode, k.type == 'P' ? regi[1] : regi[0], debit ? key[0] : key[1],
                         m_accountCodes[size_t(account)],
                         expense ? m_centreCodes[size_t(m_rng.below(int(m_centreCodes.size())))] : QVariant(),
                         units[size_t(m_rng.below(3))], m_typeTexts[size_t(ki)], m_rng.chance(70) ? labour[0] : labour[1],
                         Counterparty(k, debit, c, employees), amount, debit ? nature[0] : nature[1],
                         m_remarks[size_t(month)][size_t(ki)]});
        };
        for (int written = 0, posting = 0; written < lines; ++posting) {
            // The first postings walk every type; the rest are drawn.
            const int ki = posting < 4 ? m_firstOfType["NASP"[posting]] : m_rng.below(int(kConcepts.size()));
            const Concept& k = kConcepts[size_t(ki)];
            int conceptCode = k.code;
            if (k.type == 'S') {
                // Drawn once per posting, so the debit and its credits carry the same entity code.
                const auto candidates = entitiesOfType(k.entityType);
                conceptCode = candidates[size_t(m_rng.below(int(candidates.size())))]->code;
            }
            const int month = m_rng.below(12);
            const double base = k.type == 'N' ? 900000 + m_rng.below(6000000) : 40000 + m_rng.below(700000);
            // The amount is held in whole cents, so the two sides of a posting are split and
            // compared without rounding errors.
            const qint64 cents = qint64(base * 100 + m_rng.below(100));
            line(k, ki, conceptCode, true, k.debit, month, double(cents) / 100.0);
            ++written;
            // Reached only when the company has exactly one line; larger odd counts are settled by
            // the split below.
            if (written == lines)
                break;   // a company of one line cannot balance
            // With 5 lines, the first debit leaves 4, an even number, so the credit is split and 3
            // lines are done. The next debit leaves 1, so a plain credit completes the count. With
            // 4 lines each debit leaves an odd number and nothing is split.
            if ((lines - written) % 2 == 0) {
                // Split credit; the withholding takes the remainder, so the cents add up.
                const qint64 net = cents * 9 / 10;
                // For 1005 cents, integer division gives 904 net and leaves 101 for the
                // withholding, which together restore the debit.
                line(k, ki, conceptCode, false, k.credit, month, double(net) / 100.0);
                line(k, ki, conceptCode, false, withholding, month, double(cents - net) / 100.0);
                written += 2;
            } else {
                line(k, ki, conceptCode, false, k.credit, month, double(cents) / 100.0);
                ++written;
            }
        }
    }

    // A logged session, so the log providers have lines to show.
    void WriteLogSession()
    {
        const QString program = QString::fromLatin1(TDemoDataGenerator::Program);
        Inserter dloge(m_db, QStringLiteral("GN_DLOGE"),
                       {"ACT_USUA", "ACT_HORA", "ACT_ESTA", "COD_EMPR", "RMT_LOGP", "COD_USUA", "COD_PROG", "FEC_PROC", "RMT_THRD",
                        "TXT_ERRO"});
        // Both messages share process number 1 with the GN_LOGPR row below and differ in RMT_THRD,
        // 0 and 1. Company 1 is always present because Generate requires at least one.
        dloge.Row({m_user, m_audit, QStringLiteral("A"), 1, 1, m_user, program, m_audit, 0,
                   QStringLiteral("<b>17</b>  Cuenta sin centro de costo\r\n<b>18</b>  Tercero sin nombre")});
        dloge.Row({m_user, m_audit, QStringLiteral("A"), 1, 1, m_user, QStringLiteral("VNmLiqui"), m_audit, 1,
                   QStringLiteral("Concepto 999 sin relación contable")});
        Inserter logpr(m_db, QStringLiteral("GN_LOGPR"),
                       {"COD_EMPR", "RMT_LOGP", "COD_USUA", "COD_PROG", "FEC_INIC", "FEC_FINA", "EST_PROC", "ACT_USUA", "ACT_HORA",
                        "ACT_ESTA"});
        logpr.Row(audited({1, 1, m_user, program, m_audit, m_audit, QStringLiteral("T")}));
        count(dloge, "GN_DLOGE");
        count(logpr, "GN_LOGPR");
    }

    // Counterparty draws an index up to this number, so WriteThirdParties has to return exactly as
    // many employees.
    static constexpr int kPeople = 60;   // employees per company

    TServerDatabase& m_db;
    const TDemoDataOptions& m_o;
    Rng m_rng;
    const bool m_pg;
    const QVariant m_audit;
    const QString m_user;
    std::map<QString, int> m_counts;
    // PrepareLineTexts appends to these lists, so it may run only once per writer. They hold
    // ready-made variants, indexed like their source tables.
    std::vector<QVariant> m_periods, m_accountCodes, m_centreCodes, m_typeTexts;
    std::vector<std::vector<QVariant>> m_remarks;
    std::map<char, int> m_firstOfType;
};

} // namespace

std::map<QString, int> TDemoDataGenerator::Generate(TServerDatabase& db, const TDemoDataOptions& o)
{
    // Checked before the database is touched, so a bad option leaves the existing data alone. The
    // lower limit also protects WritePostings, which divides by the number of companies.
    if (o.Companies < 1 || o.Companies > 999)
        throw EConvertError(QStringLiteral("El número de empresas debe estar entre 1 y 999: %1").arg(o.Companies));
    // Zero is accepted and writes everything except posting lines.
    if (o.Lines < 0)
        throw EConvertError(QStringLiteral("El número de líneas no puede ser negativo: %1").arg(o.Lines));
    return DemoWriter(db, o).Run();
}
