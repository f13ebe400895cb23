// The server's settings file: the shipped example reads as documented, a bad value is refused.
#include "ServerTestSupport.h"

#include "rtl/Exception.h"

#include <QFile>

using namespace servertest;

namespace {

// These tests load small settings files from a fresh directory through TServerConfig::FromFile.
// One checks the values read from the shipped example, the other the EConvertError text for values
// that cannot be used.
TEST(ServerConfigTest, ExampleFileReadsAsDocumented)
{
    const QString dir = testsupport::freshDir(testKey());
    const QString file = QDir(dir).filePath(QStringLiteral("server.ini"));
    // QFile::copy does not overwrite, so the target directory must be fresh. The copy also makes
    // the relative database path resolve inside the test's directory.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMOR_TEST_DATA "/../../suite/server/vnmzalpo-server.example.ini"), file));
    const TServerConfig c = TServerConfig::FromFile(file);
    EXPECT_FALSE(c.IsPostgres());
    // A relative SQLite file lies beside the settings file.
    EXPECT_EQ(c.Database, QDir(dir).filePath(QStringLiteral("vnmzalpo.db")));
    EXPECT_EQ(c.SessionMinutes, 480);
    EXPECT_FALSE(c.RequireHandoff);
    EXPECT_EQ(c.ListenAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(c.ListenPort, 7411);
    EXPECT_EQ(c.LockSeconds, 10);
    // The example's lock wait must equal the built-in default, so a change to one needs the other.
    EXPECT_EQ(c.LockSeconds, TServerConfig().LockSeconds);
    EXPECT_TRUE(c.Password.isEmpty());
}

TEST(ServerConfigTest, BadValuesAreRefusedWithTheirKey)
{
    struct Row {
        const char* text;
        const char* error;
    };
    // The value 10s shows that the whole text must be a number; leading digits are not enough.
    const Row rows[] = {
        {"[Login]\nWorkers=muchos\n", "El valor \"muchos\" de Login/Workers no es un número entero"},
        {"[Limits]\nLockSeconds=10s\n", "El valor \"10s\" de Limits/LockSeconds no es un número entero"},
        {"[Session]\nRequireHandoff=quizas\n", "El valor \"quizas\" de Session/RequireHandoff no es verdadero ni falso"},
        {"[Database]\nDriver=Access\n", "Controlador de base de datos desconocido: \"Access\""},
    };
    const QString file = QDir(testsupport::freshDir(testKey())).filePath(QStringLiteral("bad.ini"));
    for (const Row& row : rows) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(row.text);
        // Closing flushes the text to disk before FromFile reads it.
        f.close();
        try {
            TServerConfig::FromFile(file);
            ADD_FAILURE() << row.text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(row.error));
        }
    }
}

} // namespace
