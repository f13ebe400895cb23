/*
 * Exercises ini files opened by Windows names and the mapping of such names to local folders. The
 * DriveC fixture gives a test its own folder and publishes it in VELMOR_DRIVE_C, which has to
 * happen before a path is mapped. Most of its tests then write Textos.ini byte for byte, open it
 * through a c: path, often in another spelling, and compare the values read or the bytes left on
 * disk. The plain WindowsPath tests do without the fixture.
 */
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"
#include "rtl/WindowsPath.h"

#include "QStringPrinter_p.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // The marker makes a file that cannot be opened differ from an empty one in a comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    // QFile does not create folders, so the part before the last slash is made first.
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile f(path);
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but goes
    // on. The macro also requires the function to return void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The QFile destructor closes the file as the helper returns, so the bytes are written out
    // before the test reads them.
    f.write(bytes);
}

// Points drive C at a fresh folder holding Velmor/Version/Textos.ini, spelled as an installer
// might have left it.
class DriveC : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = qgetenv("VELMOR_DRIVE_C");
        // Named after the running test, so tests of this fixture do not share files.
        m_drive = testsupport::freshDir(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        qputenv("VELMOR_DRIVE_C", m_drive.toLocal8Bit());
        m_textos = m_drive + QStringLiteral("/Velmor/Version/Textos.ini");
    }
    void TearDown() override
    {
        // A null array means the variable was not set before, which differs from set but empty, so
        // it is removed rather than set to nothing.
        if (m_saved.isNull())
            qunsetenv("VELMOR_DRIVE_C");
        else
            qputenv("VELMOR_DRIVE_C", m_saved);
    }

    QByteArray m_saved;
    QString m_drive;
    QString m_textos;
};

// Holds a sample for each reading rule: an entry ahead of the first section, a repeated key, a
// second section with the same name in another case, paired and unpaired quotes, a commented entry
// and a section without keys. Expected bytes in the write tests are derived from this text, so a
// changed line here affects them as well.
const QByteArray kTextos =
    "; configuracion de la suite\r\n"
    "huerfana=sin seccion\r\n"
    "[GRILLA]\r\n"
    "ColorFilaA=clWhite\r\n"
    "  ColorFoco  =  $00FF0000  \r\n"
    "Comillas=\"  con blancos  \"\r\n"
    "Simple='x'\r\n"
    "Desparejas=\"abc'\r\n"
    ";ColorFilaB=comentada\r\n"
    "ColorFilaA=repetida\r\n"
    "Vacia=\r\n"
    "\r\n"
    "[ Version ]\r\n"
    "MSSQL=2008\r\n"
    "Texto=abc\r\n"
    "Grande=70000\r\n"
    "Hex=0x10\r\n"
    "Dolar=$1F\r\n"
    "\r\n"
    "[grilla]\r\n"
    "Otra=en la segunda\r\n"
    "[SinClaves]\r\n";

} // namespace

TEST_F(DriveC, WindowsNamesMapUnderTheDriveWithoutRegardToCase)
{
    // The content does not matter, but the file must exist, because the mapping takes the spelling
    // of each part it finds on disk.
    writeAll(m_textos, "x");
    struct Row { const char* windows; QString expected; };
    // In the Nueva row velmor exists and takes its spelling Velmor from the disk, while Nueva does
    // not and stays as typed. A name without a drive letter is returned as it is, backslashes
    // included.
    const Row rows[] = {
        {"c:\\Velmor\\Version\\textos.ini", m_textos},
        {"C:\\VELMOR\\version\\Textos.INI", m_textos},
        {"c:/velmor/version/textos.ini", m_textos},
        {"c:\\\\Velmor\\.\\Version\\\\textos.ini", m_textos},
        {"c:\\velmor\\Nueva\\Sub\\a.ini", m_drive + QStringLiteral("/Velmor/Nueva/Sub/a.ini")},   // missing parts keep their spelling
        {"c:\\..\\..\\etc\\passwd", m_drive + QStringLiteral("/etc/passwd")},                  // never above the drive
        {"c:\\velmor\\..\\VELMOR\\version", m_drive + QStringLiteral("/Velmor/Version")},
        {"c:", m_drive},
        {"datos\\x.ini", q("datos\\x.ini")},                                                     // relative: unchanged
        {"/tmp/Textos.ini", q("/tmp/Textos.ini")},
    };
    for (const Row& r : rows)
        EXPECT_EQ(MapWindowsPath(q(r.windows)), r.expected) << r.windows;
    EXPECT_TRUE(FileExists(q("C:\\velmor\\VERSION\\textos.ini")));
    // A folder is not a file, although the same name passes DirectoryExists.
    EXPECT_FALSE(FileExists(q("C:\\velmor\\VERSION")));
    EXPECT_TRUE(DirectoryExists(q("C:\\velmor\\VERSION")));
}

TEST(WindowsPath, DefaultDriveIsUnderTheUsersDataFolder)
{
    // This test runs outside the fixture, so it saves and restores both variables itself.
    const QByteArray savedDrive = qgetenv("VELMOR_DRIVE_C");
    const QByteArray savedXdg = qgetenv("XDG_DATA_HOME");
    qunsetenv("VELMOR_DRIVE_C");
    // With no such folder on disk the mapping has no spelling to adopt and keeps the one in the
    // name; only the drive letter is lowered.
    qputenv("XDG_DATA_HOME", "/nonexistent/data");
    EXPECT_EQ(MapWindowsPath(q("c:\\Velmor\\Version\\textos.ini")), q("/nonexistent/data/velmor/c/Velmor/Version/textos.ini"));
    EXPECT_EQ(DriveFolder(QLatin1Char('D')), q("/nonexistent/data/velmor/d"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(VelmorDataFolder(), QDir::homePath() + QStringLiteral("/.local/share/velmor"));
    // Reached even after a failed check, since the checks above are EXPECT and do not return.
    savedDrive.isNull() ? qunsetenv("VELMOR_DRIVE_C") : qputenv("VELMOR_DRIVE_C", savedDrive);
    savedXdg.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", savedXdg);
}

TEST_F(DriveC, ReadsMatchSectionsAndKeysWithoutRegardToCase)
{
    writeAll(m_textos, kTextos);
    const TIniFile ini(q("c:\\velmor\\version\\textos.ini"));
    struct Row { const char* section; const char* key; const char* expected; };
    const Row rows[] = {
        {"grilla", "colorfilaa", "clWhite"},          // the first of repeated keys
        {"GRILLA", "ColorFoco", "$00FF0000"},         // blanks around key and value dropped
        {"Grilla", "Comillas", "  con blancos  "},    // one pair of quotes dropped, blanks inside kept
        {"Grilla", "Simple", "x"},
        {"Grilla", "Desparejas", "\"abc'"},
        {"Grilla", "ColorFilaB", "<def>"},            // a comment is no entry
        {"Grilla", "Vacia", ""},                      // present and empty: not the default
        {"Grilla", "Otra", "<def>"},                  // only the first section of a name counts
        {"VERSION", "mssql", "2008"},                 // blanks inside the brackets dropped
        {"", "huerfana", "<def>"},                    // entries before any section belong to none
        {"Nada", "x", "<def>"},
    };
    // The default appears nowhere in the file, so it tells an absent entry from one that is
    // present and empty.
    for (const Row& r : rows)
        EXPECT_EQ(ini.ReadString(q(r.section), q(r.key), q("<def>")), q(r.expected)) << r.section << "/" << r.key;

    struct IntRow { const char* key; int expected; };
    // Text that is no number gives the default 65, just as an absent key does. 70000 shows that
    // values are not cut to 16 bits, which would leave 4464.
    const IntRow ints[] = {{"MSSQL", 2008}, {"Texto", 65}, {"Grande", 70000}, {"Hex", 16}, {"Dolar", 31}, {"Falta", 65}};
    for (const IntRow& r : ints)
        EXPECT_EQ(ini.ReadInteger(q("Version"), q(r.key), 65), r.expected) << r.key;
    // A number other than zero reads as true.
    EXPECT_TRUE(ini.ReadBool(q("Version"), q("MSSQL"), false));
    EXPECT_TRUE(ini.ReadBool(q("Version"), q("Falta"), true));

    EXPECT_TRUE(ini.SectionExists(q("grilla")));
    EXPECT_FALSE(ini.SectionExists(q("SinClaves")));   // as the platform: a section without keys does not exist
    EXPECT_TRUE(ini.ValueExists(q("grilla"), q("VACIA")));
    EXPECT_FALSE(ini.ValueExists(q("grilla"), q("ColorFilaB")));
    TStringList keys;
    ini.ReadSection(q("grilla"), keys);
    // The listing shows ColorFilaA twice, although ReadString answers with the first one only.
    // Otra is absent because it stands in the second section of that name.
    EXPECT_EQ(keys.CommaText(), q("ColorFilaA,ColorFoco,Comillas,Simple,Desparejas,ColorFilaA,Vacia"));
    ini.ReadSections(keys);
    // The key names from the call before are gone, so the list is replaced and not extended.
    // SinClaves is listed here even though SectionExists denies it.
    EXPECT_EQ(keys.CommaText(), q("GRILLA,Version,SinClaves"));

    // A file that does not exist reads as an empty one, without an error.
    const TIniFile missing(q("c:\\velmor\\version\\help.ini"));
    EXPECT_EQ(missing.ReadString(q("AYUDAS"), q("NM"), QString()), QString());
    EXPECT_FALSE(missing.SectionExists(q("AYUDAS")));
}

TEST_F(DriveC, ReadSectionsListsEachSectionOnceAsFirstSpelled)
{
    struct Row { const char* file; const char* expected; };
    // Capital ẞ lowers to ß, so STRAẞE repeats Straße, while STRASSE has a double S and stays a
    // name of its own. In the last row the bytes F3 and D3 are not valid UTF-8 there, so they are
    // read as the Windows-1252 letters ó and Ó.
    const Row rows[] = {
        {"[ uno ]\r\nk=1\r\n[UNO]\r\n[dos]\r\n[Uno]\r\n", "uno|dos"},
        {"[Año]\r\n[AÑO]\r\n[año]\r\n[Ano]\r\n", "Año|Ano"},
        {"[Ǆ]\r\n[ǅ]\r\n[ǆ]\r\n", "Ǆ"},                          // a title-case letter is one of its forms
        {"[Straße]\r\n[STRASSE]\r\n[STRAẞE]\r\n", "Straße|STRASSE"},  // letters, not spellings, are compared
        {"[\xF0\x90\x90\x80]\r\n[\xF0\x90\x90\xA8]\r\n", "\xF0\x90\x90\x80"},  // beyond the 16-bit plane
        {"[N\xF3mina]\r\n[N\xD3MINA]\r\n", "Nómina"},                 // a Windows-1252 file
    };
    for (const Row& r : rows) {
        writeAll(m_textos, r.file);
        const TIniFile ini(q("c:\\Velmor\\Version\\Textos.ini"));
        // The list's own case setting must not influence which section names count as equal.
        for (const bool caseSensitiveList : {false, true}) {
            TStringList sections;
            sections.SetCaseSensitive(caseSensitiveList);
            // Must be gone afterwards, since ReadSections clears the list first.
            sections.Add(q("left over"));
            ini.ReadSections(sections);
            QStringList got;
            for (int i = 0; i < sections.Count(); ++i)
                got.append(sections[i]);
            EXPECT_EQ(got.join(QLatin1Char('|')), q(r.expected)) << r.file << " case-sensitive list: " << caseSensitiveList;
        }
    }
}

TEST_F(DriveC, WritesChangeOneEntryAndKeepEveryOtherByte)
{
    writeAll(m_textos, kTextos);
    TIniFile ini(q("c:\\Velmor\\Version\\textos.ini"));
    ini.WriteString(q("grilla"), q("COLORFOCO"), q("clBlue"));       // in place, the file's key spelling
    ini.WriteString(q("GRILLA"), q("ColorFilaB"), q("$00C0C0C0"));   // new key: end of its section, before the blank line
    ini.WriteInteger(q("Nueva"), q("N"), 7);                          // new section: end of file
    // Built from the original by replacing only the touched pieces, so a change to any other byte
    // fails the comparison.
    QByteArray expected = kTextos;
    expected.replace("  ColorFoco  =  $00FF0000  \r\n", "ColorFoco=clBlue\r\n");
    // The commented ;ColorFilaB is not taken for the key, so a new entry is added after Vacia, the
    // last one of the first GRILLA section, and not in the later [grilla].
    expected.replace("Vacia=\r\n\r\n", "Vacia=\r\nColorFilaB=$00C0C0C0\r\n\r\n");
    expected += "[Nueva]\r\nN=7\r\n";
    EXPECT_EQ(readAll(m_textos), expected);

    // Another spelling of the name is the same file.
    const TIniFile other(q("C:\\Velmor\\Version\\Textos.ini"));
    EXPECT_EQ(other.ReadString(q("grilla"), q("colorfoco"), QString()), q("clBlue"));
    // Writing through textos.ini must not leave a second file beside Textos.ini.
    EXPECT_EQ(QDir(m_drive + QStringLiteral("/Velmor/Version")).entryList(QDir::Files), QStringList{q("Textos.ini")});

    ini.DeleteKey(q("grilla"), q("colorfilab"));
    ini.EraseSection(q("nueva"));
    // With the added key and section removed again, the rewritten ColorFoco line is the one
    // remaining difference.
    EXPECT_EQ(readAll(m_textos), kTextos.left(kTextos.indexOf("  ColorFoco")) + "ColorFoco=clBlue\r\n"
                                     + kTextos.mid(kTextos.indexOf("Comillas")));
}

TEST_F(DriveC, WritesKeepTheFilesEncodingAndLineBreaks)
{
    // Windows-1252 bytes with LF line breaks, as a copy edited on another system.
    QByteArray cp1252 = "[Textos]\nTitulo=N\xf3mina \x80\n";
    writeAll(m_textos, cp1252);
    TIniFile ini(q("c:\\velmor\\version\\textos.ini"));
    // The byte F3 does not form valid UTF-8 here, so the file is read as Windows-1252, where 80 is
    // the euro sign.
    EXPECT_EQ(ini.ReadString(q("textos"), q("titulo"), QString()), q("Nómina €"));
    ini.WriteString(q("Textos"), q("Año"), q("año"));
    // Each ñ is written as the single byte F1 and the line ends in LF alone, like the rest of the
    // file.
    EXPECT_EQ(readAll(m_textos), cp1252 + "A\xf1o=a\xf1o\n");

    // A new file is UTF-8 with CR LF.
    TIniFile fresh(q("c:\\velmor\\version\\nuevo.ini"));
    fresh.WriteString(q("S"), q("K"), q("ñ"));
    EXPECT_EQ(readAll(m_drive + QStringLiteral("/Velmor/Version/nuevo.ini")), QByteArray("[S]\r\nK=\xc3\xb1\r\n"));
}

TEST_F(DriveC, WriteFailuresNameTheFileAndChangeNothing)
{
    // Naming a file in an absent folder is no error yet; the write fails, and it must not create
    // the folder.
    TIniFile noFolder(q("c:\\Velmor\\Falta\\textos.ini"));
    try {
        noFolder.WriteString(q("GRILLA"), q("ColorFoco"), q("clRed"));
        FAIL() << "no error";
    } catch (const EIniFileException& e) {
        // The message shows the name as the caller gave it, not the mapped local path.
        EXPECT_EQ(e.Message(), q("Unable to write to c:\\Velmor\\Falta\\textos.ini"));
    }
    EXPECT_FALSE(QFileInfo::exists(m_drive + QStringLiteral("/Velmor/Falta")));

    writeAll(m_textos, kTextos);
    TIniFile ini(q("c:\\Velmor\\Version\\textos.ini"));
    // Texts that would add lines or entries of their own to the file are refused.
    const char* const bad[][3] = {
        {"GRILLA", "ColorFoco", "clRed\r\n[Inyectada]"},
        {"GRILLA", "Color=Foco", "x"},
        {"GRILLA", "[Color", "x"},
        {"GRILLA", ";Color", "x"},
        {"GRI]LLA", "ColorFoco", "x"},
        {"GRILLA\n", "ColorFoco", "x"},
        {"GRILLA", "", "x"},
    };
    for (const auto& b : bad)
        EXPECT_THROW(ini.WriteString(q(b[0]), q(b[1]), q(b[2])), EIniFileException) << b[0] << "/" << b[1];
    // One comparison after the loop covers all the refused writes.
    EXPECT_EQ(readAll(m_textos), kTextos);

}

TEST_F(DriveC, ReadOnlyFolderIsAWriteError)
{
    writeAll(m_textos, kTextos);
    const QString folder = m_drive + QStringLiteral("/Velmor/Version");
    // Only the folder loses its write permission; the file keeps its own, and the write is still
    // expected to fail.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool ignored = QFileInfo(folder).isWritable();
    // The outcome is kept in a flag and judged after the permissions are back, since an assertion
    // that returned early would leave a read-only folder behind.
    bool raised = false;
    if (!ignored) {
        try {
            TIniFile(q("c:\\Velmor\\Version\\textos.ini")).WriteString(q("GRILLA"), q("ColorFoco"), q("clRed"));
        } catch (const EIniFileException& e) {
            raised = e.Message() == q("Unable to write to c:\\Velmor\\Version\\textos.ini");
        }
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // An account such as root can write regardless of permissions, so the error cannot be provoked
    // there.
    if (ignored)
        GTEST_SKIP() << "running with rights that ignore file permissions";
    EXPECT_TRUE(raised);
    EXPECT_EQ(readAll(m_textos), kTextos);
}

TEST(WindowsPath, PartsOfFileNames)
{
    struct Row { const char* name; const char* path; const char* dir; const char* file; const char* ext; const char* pdf; };
    const Row rows[] = {
        {"C:\\tmp\\informe.txt", "C:\\tmp\\", "C:\\tmp", "informe.txt", ".txt", "C:\\tmp\\informe.pdf"},
        {"C:\\tmp\\informe", "C:\\tmp\\", "C:\\tmp", "informe", "", "C:\\tmp\\informe.pdf"},
        {"C:\\v.1\\informe", "C:\\v.1\\", "C:\\v.1", "informe", "", "C:\\v.1\\informe.pdf"},   // a dot of a folder is no extension
        {"C:\\informe.tar.gz", "C:\\", "C:\\", "informe.tar.gz", ".gz", "C:\\informe.tar.pdf"},
        {"C:informe.txt", "C:", "C:", "informe.txt", ".txt", "C:informe.pdf"},
        {"/tmp/a/informe.txt", "/tmp/a/", "/tmp/a", "informe.txt", ".txt", "/tmp/a/informe.pdf"},
        {"/informe", "/", "/", "informe", "", "/informe.pdf"},
        {"informe.txt", "", "", "informe.txt", ".txt", "informe.pdf"},
    };
    for (const Row& r : rows) {
        const QString n = q(r.name);
        EXPECT_EQ(ExtractFilePath(n), q(r.path)) << r.name;
        EXPECT_EQ(ExtractFileDir(n), q(r.dir)) << r.name;
        EXPECT_EQ(ExtractFileName(n), q(r.file)) << r.name;
        EXPECT_EQ(ExtractFileExt(n), q(r.ext)) << r.name;
        EXPECT_EQ(ChangeFileExt(n, q(".pdf")), q(r.pdf)) << r.name;
    }
    EXPECT_EQ(IncludeTrailingPathDelimiter(q("c:\\Velmor")), q("c:\\Velmor\\"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(q("c:\\Velmor\\")), q("c:\\Velmor\\"));
    // The delimiter added follows the style of the name: a slash here, a backslash for the drive
    // path above.
    EXPECT_EQ(IncludeTrailingPathDelimiter(q("/tmp")), q("/tmp/"));
}
