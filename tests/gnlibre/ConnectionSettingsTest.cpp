// DBGnLibre's settings: the server address and password come from the environment or the
// suite's settings file, never from the module; and VersionMSSQL's reading of textos.ini.
#include "GnLibreTestSupport.h"

#include "data/SDatabase.h"
#include "data/TSQLMonitor.h"
#include "gnlibre/UGnLibre.h"
#include "rtl/Exception.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The suite's folder lives under the C: drive folder that VELMOR_DRIVE_C names.
class ConnectionSettingsTest : public ::testing::Test {
protected:
    // The drive variable is changed before the module is created, so the module sees the test's
    // folder from its first moment.
    void SetUp() override
    {
        m_saved = qgetenv("VELMOR_DRIVE_C");
        // qgetenv returns an empty array both for an unset variable and for an empty one, so
        // whether it existed is kept apart for TearDown.
        m_hadDrive = qEnvironmentVariableIsSet("VELMOR_DRIVE_C");
        m_drive = gnlibretest::testDir();
        qputenv("VELMOR_DRIVE_C", m_drive.toLocal8Bit());
        m_dtm.reset(TDataModule::Create<TDtmGnLibre>(nullptr));
    }
    void TearDown() override
    {
        // The module goes before the environment is put back, so whatever it does while being
        // freed still sees the test's folder.
        m_dtm.reset();
        // These two are removed, not restored, so that a value set by one test does not reach the
        // next.
        for (const char* name : {"VELMOR_GNLIBRE_SERVER", "VELMOR_GNLIBRE_PASSWORD"})
            qunsetenv(name);
        if (m_hadDrive)
            qputenv("VELMOR_DRIVE_C", m_saved);
        else
            qunsetenv("VELMOR_DRIVE_C");
    }
    void write(const QString& name, const QByteArray& content)
    {
        QDir(m_drive).mkpath(QStringLiteral("Velmor/Version"));
        QFile f(m_drive + QStringLiteral("/Velmor/Version/") + name);
        // In a helper, ASSERT_TRUE leaves only the helper: the calling test records the failure
        // and goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // Turns the outcome of opening into text: the message of a database error, or an empty string
    // when the connection opened. Exceptions of other types pass through to the test.
    QString connectError()
    {
        try {
            m_dtm->DBGnLibre()->Open();
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return QString();
    }

    QString m_drive;
    QByteArray m_saved;
    bool m_hadDrive = false;
    std::unique_ptr<TDtmGnLibre> m_dtm;
    // Members are destroyed in reverse order, so the monitor goes before m_dtm; TearDown has
    // already freed the module whose connection points to it.
    TSQLMonitor m_monitor{false};
};

TEST_F(ConnectionSettingsTest, DefaultsAreThoseOfTheSuiteWithoutServerOrPassword)
{
    SDatabase* db = m_dtm->DBGnLibre();
    EXPECT_EQ(db->DriverName(), QStringLiteral("MSSQL"));
    EXPECT_EQ(db->Params().Values(QStringLiteral("DATABASE")), QStringLiteral("VELMOR"));
    EXPECT_EQ(db->Params().Values(QStringLiteral("USER_NAME")), QStringLiteral("VELMOR"));
    EXPECT_TRUE(db->Params().Values(QStringLiteral("SERVER")).isEmpty());
    EXPECT_TRUE(db->Params().Values(QStringLiteral("PASSWORD")).isEmpty());
    EXPECT_FALSE(db->LoginPrompt());
    // Decimals as doubles, stamps as date-times, wide texts as 8-bit texts.
    ASSERT_EQ(db->MapRules().size(), 4u);
    EXPECT_EQ(db->MapRules()[0].TargetDataType, ftFloat);
    EXPECT_EQ(db->MapRules()[3].TargetDataType, ftString);

    db->SetMonitor(&m_monitor);
    // With both settings absent the server is the one reported, so it is checked before the
    // password.
    EXPECT_EQ(connectError(), QStringLiteral("DBGnLibre: SERVER is not configured: set VELMOR_GNLIBRE_SERVER or SERVER in "
                                             "section [DBGnLibre] of c:\\Velmor\\Version\\GnLibre.ini"));
    // The monitor saw no statement: the missing setting stops the opening before anything is sent.
    EXPECT_TRUE(m_monitor.Texts().isEmpty());
}

TEST_F(ConnectionSettingsTest, ServerAndPasswordComeFromTheSettingsFileOrTheEnvironment)
{
    SDatabase* db = m_dtm->DBGnLibre();
    db->SetMonitor(&m_monitor);
    // The file is written as gnlibre.ini while the message spells it GnLibre.ini, so finding it
    // must not depend on case, even on a file system that does. It holds only the server, which
    // makes the password the next setting missed.
    write(QStringLiteral("gnlibre.ini"), "[DBGnLibre]\r\nSERVER=10.0.0.5\r\n");
    EXPECT_EQ(connectError(), QStringLiteral("DBGnLibre: PASSWORD is not configured: set VELMOR_GNLIBRE_PASSWORD or PASSWORD "
                                             "in section [DBGnLibre] of c:\\Velmor\\Version\\GnLibre.ini"));
    // The variable is set after the module exists and after a failed attempt, so the settings have
    // to be read at each opening and not once at creation.
    qputenv("VELMOR_GNLIBRE_PASSWORD", "de-entorno");
    EXPECT_EQ(connectError(), QString());
    EXPECT_EQ(db->Params().Values(QStringLiteral("SERVER")), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(db->Params().Values(QStringLiteral("PASSWORD")), QStringLiteral("de-entorno"));
    // The list covers everything since the monitor was attached. It holds just the two session
    // statements, in this order, so the failed attempt added none.
    EXPECT_EQ(m_monitor.Texts(), (QStringList{"SET NOCOUNT OFF", "SET DATEFORMAT dmy"}));
    // The environment wins over the file.
    db->Close();
    // The file still names the other server, so the new value can come only from the variable.
    qputenv("VELMOR_GNLIBRE_SERVER", "10.0.0.9");
    db->Open();
    EXPECT_EQ(db->Params().Values(QStringLiteral("SERVER")), QStringLiteral("10.0.0.9"));
}

TEST_F(ConnectionSettingsTest, VersionMSSQLReadsTheSettingsFile)
{
    // No file has been written yet: 65 is the value used when nothing is configured.
    EXPECT_EQ(m_dtm->VersionMSSQL(), 65);
    struct Row { const char* value; qint16 expected; };
    // The number is cut to 16 bits: 70000 - 65536 = 4464. Text that is no number and an empty
    // value both fall back to 65.
    for (const Row& r : {Row{"2008", 2008}, Row{"abc", 65}, Row{"70000", 4464}, Row{"", 65}}) {
        // File name in capitals, section and key in lower case: none of the three may depend on
        // case. Each write replaces the whole file.
        write(QStringLiteral("TEXTOS.INI"), QByteArray("[version]\r\nmssql=") + r.value + "\r\n");
        EXPECT_EQ(m_dtm->VersionMSSQL(), r.expected) << r.value;
    }
    // The key exists but under another section, so its 9 must not be picked up.
    write(QStringLiteral("TEXTOS.INI"), "[OTRA]\r\nMSSQL=9\r\n");
    EXPECT_EQ(m_dtm->VersionMSSQL(), 65);
}

} // namespace
