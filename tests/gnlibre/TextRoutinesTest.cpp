// Fixed widths, words, WHERE parts, sort orders, numbered file names, the in-use test and the
// same-named dataset.
#include "GnLibreTestSupport.h"

#include "common/TestSupport.h"
#include "data/SDatabase.h"
#include "data/SQuery.h"
#include "data/TColumn.h"
#include "data/TDBGrid.h"
#include "data/TDBGridColumns.h"
#include "data/TField.h"
#include "gnlibre/UGnLibre.h"
#include "remote/SClientDataSet.h"
#include "rtl/Exception.h"
#include "rtl/FileHandles.h"
#include "vcl/TApplication.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace gnlibretest;
using G = TDtmGnLibre;

namespace {

// Creates the file empty, or empties an existing one. The ASSERT returns from this helper only, so
// the calling test goes on after a failure.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(TextRoutinesTest, FixedWidth)
{
    struct Row { qint16 n; const char* text; char cut; char fill; char side; const char* expected; };
    // Cut 'D' drops characters from the right and 'I' from the left; side 'D' fills on the left
    // and 'I' on the right. The letters are case-sensitive, and an unknown one gives an empty text
    // only when its step is needed: "AB" at width 2 comes back whole despite 'x' and 'y'. Widths
    // of zero or less give an empty text.
    const Row rows[] = {
        {5, "12", 'D', '0', 'D', "00012"},  {5, "12", 'D', ' ', 'I', "12   "}, {5, "12", 'D', '0', 'd', ""},
        {3, "ABCDE", 'D', ' ', 'D', "ABC"}, {3, "ABCDE", 'I', ' ', 'D', "CDE"}, {3, "ABCDE", 'd', ' ', 'D', ""},
        {2, "AB", 'x', ' ', 'y', "AB"},     {-1, "AB", 'D', ' ', 'D', ""},      {0, "AB", 'I', ' ', 'D', ""},
        {3, "", 'D', '*', 'I', "***"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(G::CorregirLongitud(r.n, QString::fromLatin1(r.text), QLatin1Char(r.cut), QLatin1Char(r.fill),
                                      QLatin1Char(r.side)),
                  QString::fromLatin1(r.expected))
            << r.n << " '" << r.text << "' " << r.cut << r.fill << r.side;
}

TEST(TextRoutinesTest, WordsAreSeparatedByBlanksOnly)
{
    EXPECT_EQ(G::SepararPalabras(QStringLiteral("  uno   dos tres  ")),
              (QStringList{QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")}));
    // A tab does not separate words, so it stays inside the first one.
    EXPECT_EQ(G::SepararPalabras(QStringLiteral("a\tb c")), (QStringList{QStringLiteral("a\tb"), QStringLiteral("c")}));
    // A word of control characters alone trims to nothing and is dropped.
    EXPECT_EQ(G::SepararPalabras(QStringLiteral("x \t y")), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_TRUE(G::SepararPalabras(QString()).isEmpty());
    EXPECT_TRUE(G::SepararPalabras(QStringLiteral("    ")).isEmpty());
}

TEST(TextRoutinesTest, WherePartOfACommandText)
{
    SClientDataSet cds(nullptr);
    // Replaces the whole command text on each call, so no case sees lines left by an earlier one.
    const auto where = [&](const QString& text) {
        cds.SetCommandText(text);
        return G::SentenciaWhere(&cds);
    };
    // The command text reads back as written, so the condition ends where the text ends.
    EXPECT_EQ(where(QStringLiteral("SELECT * FROM NM_SAPMC WHERE COD_EMPR = 1")), QStringLiteral("WHERE COD_EMPR = 1"));
    EXPECT_EQ(where(QStringLiteral("SELECT * FROM NM_SAPMC WHERE COD_EMPR = 1 ORDER BY COD_CUEN")),
              QStringLiteral("WHERE COD_EMPR = 1 "));
    // Keywords match in either case. With both clauses present the cut falls at the order clause
    // and the grouping stays in the result; in the next case, where GROUP BY stands alone, the cut
    // falls there.
    EXPECT_EQ(where(QStringLiteral("select * from nm_sapmc where cod_empr = 1 group by cod_cuen order by 1")),
              QStringLiteral("where cod_empr = 1 group by cod_cuen "));
    EXPECT_EQ(where(QStringLiteral("SELECT COD_CUEN FROM NM_SAPMC\nWHERE COD_EMPR = 1\nGROUP BY COD_CUEN")),
              QStringLiteral("WHERE COD_EMPR = 1\n"));
    // Lines the list holds read as lines, each with its line break.
    cds.SetCommandText(QString());
    cds.SQL().Add(QStringLiteral("SELECT * FROM NM_SAPMC"));
    cds.SQL().Add(QStringLiteral("WHERE COD_EMPR = 1"));
    EXPECT_EQ(G::SentenciaWhere(&cds), QStringLiteral("WHERE COD_EMPR = 1\r\n"));
    EXPECT_EQ(where(QStringLiteral("SELECT * FROM NM_SAPMC ORDER BY COD_EMPR")), QString());
    // A clause before the WHERE leaves nothing to take.
    EXPECT_EQ(where(QStringLiteral("SELECT * FROM T ORDER BY X WHERE")), QString());
}

// Gives each test an open-ready query on three rows whose codes, in key order, are 11, 33, 22.
// That is neither ascending nor descending, so codes() tells which ordering is in force.
class SortOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString dir = testDir();
        m_db.Params().SetValues(QStringLiteral("DATABASE"), dir + QStringLiteral("/verorden.db"));
        // There is no IF NOT EXISTS, so the setup fails if the database file already holds the
        // table.
        m_db.ExecSQL(QStringLiteral("CREATE TABLE NM_SAPMC (COD_EMPR INTEGER, COD_CUEN VARCHAR(16))"));
        m_db.ExecSQL(QStringLiteral("INSERT INTO NM_SAPMC VALUES (1, '11'), (2, '33'), (3, '22')"));
        m_query.SetDatabase(&m_db);
    }
    QStringList codes()
    {
        QStringList out;
        // Starts from First, so the result does not depend on where the cursor stood; the query
        // must be open, and it is left at its end.
        for (m_query.First(); !m_query.Eof(); m_query.Next())
            out << m_query.FieldByName(QStringLiteral("COD_CUEN"))->AsString();
        return out;
    }
    // Declared before the query that points to it: members are destroyed in reverse order, so the
    // query goes first.
    SDatabase m_db;
    SQuery m_query;
};

TEST_F(SortOrderTest, ReplacesTheOrderAndReopens)
{
    m_query.SQL().Add(QStringLiteral("SELECT * FROM NM_SAPMC ORDER BY COD_EMPR"));
    m_query.Open();
    G::VerOrden(&m_query, QStringLiteral("COD_CUEN DESC"));
    ASSERT_TRUE(m_query.Active());
    // Both lines must exist before they are indexed below. The old clause is cut out of the first
    // line, keeping the blank before it, and the new clause becomes a line of its own.
    ASSERT_EQ(m_query.SQL().Count(), 2);
    EXPECT_EQ(m_query.SQL()[0], QStringLiteral("SELECT * FROM NM_SAPMC "));
    EXPECT_EQ(m_query.SQL()[1], QStringLiteral(" ORDER BY COD_CUEN DESC"));
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("33"), QStringLiteral("22"), QStringLiteral("11")}));

    // A blank sort list leaves the statement without ordering; the text before the clause is
    // kept whole, line break and all.
    G::VerOrden(&m_query, QStringLiteral("   "));
    ASSERT_EQ(m_query.SQL().Count(), 1);
    // The two lines joined read "SELECT * FROM NM_SAPMC ", a CR LF, then " ORDER BY ...". Cutting
    // at ORDER leaves the line break and the blank after it, all stored in one list item.
    EXPECT_EQ(m_query.SQL()[0], QStringLiteral("SELECT * FROM NM_SAPMC \r\n "));
    EXPECT_TRUE(m_query.Active());
}

TEST_F(SortOrderTest, OnlyColumnListsAreTakenAsSortOrders)
{
    m_query.SQL().Add(QStringLiteral("SELECT * FROM NM_SAPMC ORDER BY COD_EMPR"));
    m_query.Open();
    // Accepted forms are a name, a column position, a quoted name and a table-qualified name, each
    // with an optional direction in either case. The order of this list matters: the last entry
    // decides the codes expected after the loop.
    for (const char* good : {"COD_CUEN", "2 desc, COD_EMPR", "\"COD_CUEN\" DESC", "NM_SAPMC.COD_CUEN ASC"}) {
        G::VerOrden(&m_query, QString::fromLatin1(good));
        EXPECT_TRUE(m_query.Active()) << good;
    }
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("11"), QStringLiteral("22"), QStringLiteral("33")}));
    const QStringList before = QStringList(m_query.SQL().Items());
    // Refused are a second statement, a trailing comment, a subquery, a list ending in a comma and
    // an expression.
    for (const char* bad : {"COD_CUEN; DELETE FROM NM_SAPMC", "COD_CUEN DESC --", "(SELECT 1)", "COD_CUEN,", "1 + 1"}) {
        try {
            G::VerOrden(&m_query, QString::fromLatin1(bad));
            ADD_FAILURE() << "accepted " << bad;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("El orden \"%1\" no es una lista de columnas válida").arg(QString::fromLatin1(bad)));
        }
        // Refused before anything was touched.
        EXPECT_TRUE(m_query.Active()) << bad;
        EXPECT_EQ(QStringList(m_query.SQL().Items()), before) << bad;
    }
}

TEST_F(SortOrderTest, ABadSortListLeavesTheQueryClosed)
{
    m_query.SQL().Add(QStringLiteral("SELECT * FROM NM_SAPMC"));
    m_query.Open();
    // The name is a well-formed column list, so it passes the check on the text and fails only
    // when the database runs the statement. By then the query has been closed, unlike with the
    // refused lists above.
    EXPECT_THROW(G::VerOrden(&m_query, QStringLiteral("NO_SUCH_COLUMN")), EDatabaseError);
    EXPECT_FALSE(m_query.Active());
}

TEST(FileNameTest, NumberedNames)
{
    const QString dir = testDir();
    const QString name = dir + QStringLiteral("/informe.txt");
    // The number goes between base name and extension, starting at 001. With false the first
    // number without a file is taken; with true an existing file will also do if nobody has it
    // open.
    EXPECT_EQ(G::GenerarSecuenciaArchivo(name, false), dir + QStringLiteral("/informe_001.txt"));
    touch(dir + QStringLiteral("/informe_001.txt"));
    touch(dir + QStringLiteral("/informe_002.txt"));
    EXPECT_EQ(G::GenerarSecuenciaArchivo(name, false), dir + QStringLiteral("/informe_003.txt"));
    // An existing file that nobody holds is reused.
    EXPECT_EQ(G::GenerarSecuenciaArchivo(name, true), dir + QStringLiteral("/informe_001.txt"));
    // ... but not while it is held.
    const THandle held = FileOpen(dir + QStringLiteral("/informe_001.txt"), fmOpenRead | fmShareDenyNone);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // 001 is skipped although its handle denies nothing to others: being open is enough. 002
    // exists but is free, so it is reused.
    EXPECT_EQ(G::GenerarSecuenciaArchivo(name, true), dir + QStringLiteral("/informe_002.txt"));
    FileClose(held);

    EXPECT_EQ(G::GenerarSecuenciaArchivo(dir + QStringLiteral("/sinext"), false), dir + QStringLiteral("/sinext_001"));
    // Uses up 001 to 999, so the next name needs a fourth digit: three is the minimum width, not a
    // limit.
    for (int i = 1; i <= 999; ++i)
        touch(dir + QStringLiteral("/lote_%1.csv").arg(i, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(G::GenerarSecuenciaArchivo(dir + QStringLiteral("/lote.csv"), false), dir + QStringLiteral("/lote_1000.csv"));
}

TEST(FileNameTest, WindowsNamesKeepTheirSpelling)
{
    const QByteArray saved = qgetenv("VELMOR_DRIVE_C");
    // Kept apart from the text, so the end of the test can remove a variable that was not set
    // before instead of leaving it defined but empty.
    const bool had = qEnvironmentVariableIsSet("VELMOR_DRIVE_C");
    const QString drive = testDir();
    qputenv("VELMOR_DRIVE_C", drive.toLocal8Bit());
    QDir(drive).mkpath(QStringLiteral("tmp"));
    touch(drive + QStringLiteral("/tmp/informe_001.txt"));
    // The file created under the mapped directory makes 001 count as taken, yet the name returned
    // keeps its drive letter and backslashes.
    EXPECT_EQ(G::GenerarSecuenciaArchivo(QStringLiteral("C:\\tmp\\informe.txt"), false), QStringLiteral("C:\\tmp\\informe_002.txt"));
    EXPECT_EQ(G::GenerarSecuenciaArchivo(QStringLiteral("C:\\tmp\\informe.txt"), true), QStringLiteral("C:\\tmp\\informe_001.txt"));
    // A failed EXPECT lets the test run on to this point, so the variable is put back for later
    // tests in that case too.
    if (had)
        qputenv("VELMOR_DRIVE_C", saved);
    else
        qunsetenv("VELMOR_DRIVE_C");
}

TEST(FileNameTest, RandomNames)
{
    const QString dir = testDir();
    const QString prefix = dir + QStringLiteral("/errores");
    QString name;
    G::GenerarSecuenciaArchivo(prefix, QStringLiteral("log"), name);
    ASSERT_TRUE(name.startsWith(prefix)) << name.toStdString();
    const QString number = name.mid(prefix.size(), 3);
    EXPECT_TRUE(name.endsWith(QStringLiteral(".log")));
    // Seven characters follow the prefix: three digits and ".log".
    EXPECT_EQ(name.size(), prefix.size() + 7);
    // Comparing as text works because the number is padded to three characters, where text order
    // and numeric order agree.
    EXPECT_TRUE(number >= QStringLiteral("000") && number <= QStringLiteral("099")) << number.toStdString();

    // Every name taken and held: the search ends with an error instead of running on.
    std::vector<THandle> handles;
    // Covers all hundred names from 000 to 099 and keeps each file open, since an existing file
    // that nobody holds would be reused.
    for (int i = 0; i < 100; ++i) {
        const QString path = prefix + QStringLiteral("%1.log").arg(i, 3, 10, QLatin1Char('0'));
        touch(path);
        handles.push_back(FileOpen(path, fmOpenRead | fmShareDenyNone));
    }
    EXPECT_THROW(G::GenerarSecuenciaArchivo(prefix, QStringLiteral("log"), name), EInOutError);
    // One released: it is the one reused.
    FileClose(handles[42]);
    // With a single free name among a hundred, the search must reach it whatever number it starts
    // from.
    G::GenerarSecuenciaArchivo(prefix, QStringLiteral("log"), name);
    EXPECT_EQ(name, prefix + QStringLiteral("042.log"));
    for (std::size_t i = 0; i < handles.size(); ++i) {
        // Handle 42 is already closed. Closing it again could hit an unrelated file that has since
        // received the same number.
        if (i != 42)
            FileClose(handles[i]);
    }
}

TEST(FileInUseTest, HeldByAnotherProcess)
{
    const QString dir = testDir();
    const QString path = dir + QStringLiteral("/tomado.txt");
    EXPECT_FALSE(G::ArchivoenUso(path));   // missing
    touch(path);
    EXPECT_FALSE(G::ArchivoenUso(path));

    QProcess holder;
    // The path arrives as $0 and not inside the script, so it needs no escaping. The shell opens
    // it for reading and writing on descriptor 3, reports ready, then blocks on its input with the
    // file still open.
    holder.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec 3<>\"$0\"; echo ready; read x"), path});
    ASSERT_TRUE(holder.waitForStarted());
    // A started process may not have opened the file yet; the "ready" line comes after the open,
    // so the check below cannot run too early.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    EXPECT_TRUE(G::ArchivoenUso(path));
    holder.closeWriteChannel();   // ends the read, the shell exits and lets go
    // The file is let go only when the shell exits, so the test waits for that before expecting it
    // free.
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_FALSE(G::ArchivoenUso(path));

    if (geteuid() != 0) {   // root writes read-only files too
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        EXPECT_TRUE(G::ArchivoenUso(path));   // cannot be written: counts as in use
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST(GridColumnTest, IndexOfTheFirstColumnOfAField)
{
    TDBGrid grid(nullptr);
    EXPECT_THROW(G::NumeroColumna(&grid, QStringLiteral("COD_CUEN")), EListError);   // no columns
    // COD_CUEN appears at positions 1 and 3, so the lookup below shows that the first one wins.
    for (const char* field : {"COD_EMPR", "COD_CUEN", "VAL_TRAN", "COD_CUEN"})
        grid.Columns()->Add()->SetFieldName(QString::fromLatin1(field));
    EXPECT_EQ(G::NumeroColumna(&grid, QStringLiteral("COD_EMPR")), 0);
    EXPECT_EQ(G::NumeroColumna(&grid, QStringLiteral("COD_CUEN")), 1);
    EXPECT_EQ(G::NumeroColumna(&grid, QStringLiteral("VAL_TRAN")), 2);
    // Names are compared with case, and a field without a column raises an error instead of
    // returning a negative index.
    EXPECT_THROW(G::NumeroColumna(&grid, QStringLiteral("cod_cuen")), EListError);
    EXPECT_THROW(G::NumeroColumna(&grid, QStringLiteral("NIT_TERC")), EListError);
}

TEST(SameNamedDataSetTest, FoundOnTheApplicationOwnedTwin)
{
    // The dataset of a copy "DtmNm_2" is looked up on the application's "DtmNm_2".
    auto* twin = new TComponent(Application());
    twin->SetName(QStringLiteral("DtmNm_2"));
    auto* target = new SClientDataSet(twin);
    target->SetName(QStringLiteral("QryMovto"));
    // Has the name of a dataset without being one, so that finding it ends in a cast error and not
    // in a null result.
    auto* notADataSet = new TComponent(twin);
    notADataSet->SetName(QStringLiteral("QryRaro"));

    TComponent local(nullptr);
    local.SetName(QStringLiteral("DtmNm_2"));
    auto* mine = new SClientDataSet(&local);
    mine->SetName(QStringLiteral("QryMovto"));
    auto* orphan = new SClientDataSet(&local);
    orphan->SetName(QStringLiteral("QrySolo"));
    auto* odd = new SClientDataSet(&local);
    odd->SetName(QStringLiteral("QryRaro"));

    EXPECT_EQ(G::BuscarDataset(mine), target);
    // The twin exists but owns nothing called QrySolo, so the answer is null and not the dataset
    // passed in.
    EXPECT_EQ(G::BuscarDataset(orphan), nullptr);
    EXPECT_THROW(G::BuscarDataset(odd), EInvalidCast);

    TComponent plain(nullptr);
    plain.SetName(QStringLiteral("DtmNm"));
    auto* own = new SClientDataSet(&plain);
    // An owner whose name has no numbered suffix means there is no twin to look for, and the
    // dataset itself comes back; the same holds for a dataset without an owner.
    EXPECT_EQ(G::BuscarDataset(own), own);
    SClientDataSet ownerless(nullptr);
    EXPECT_EQ(G::BuscarDataset(&ownerless), &ownerless);

    TComponent stranger(nullptr);
    stranger.SetName(QStringLiteral("Dtm_Ninguno"));
    auto* lost = new SClientDataSet(&stranger);
    // This owner's name has an underscore, but the application owns no component called that, so
    // the result is null and not the dataset itself.
    EXPECT_EQ(G::BuscarDataset(lost), nullptr);
    // Frees the twin with the two components it owns, so the application keeps nothing that a
    // later test could find by name. The other owners live on the stack and free theirs on
    // leaving.
    delete twin;
}

} // namespace
