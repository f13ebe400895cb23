#pragma once
// The report data module against the suite's real in-process server, on a fresh demo database:
// SQLite always, PostgreSQL ("PG") on the data tests' fixture server (skipped, saying why, when
// it is not there). The module is made before its window, as the load does; a stand-in root
// named FrmNmTovex brings the connection DCOMCnction, which binds the datasets' waiting remote
// server, and logs the session in for company 1.
#include "suite/ServerTestSupport.h"

#include "data/TField.h"
#include "gnlibre/UGnLibre.h"
#include "remote/SClientDataSet.h"
#include "report/DNmZalpo.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"
#include "vcl/TApplication.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <memory>

#ifndef VELMOR_PG_DIR
#define VELMOR_PG_DIR ""
#endif

namespace nmreporttest {

inline QString env(const char* name, const QString& fallback)
{
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? fallback : v;
}

// The fixture server's settings; empty Host when it is not reachable (why in the out text).
inline TServerConfig pgConfig(QString& why)
{
    TServerConfig c;
    c.Driver = QStringLiteral("PG");
    QString dir = QString::fromUtf8(VELMOR_PG_DIR);
    QFile pointer(dir + QStringLiteral("/socket-dir"));
    if (pointer.open(QIODevice::ReadOnly))
        dir = QString::fromUtf8(pointer.readAll()).trimmed();
    c.Host = env("VELMOR_PG_HOST", dir);
    c.Port = env("VELMOR_PG_PORT", QStringLiteral("54329")).toInt();
    c.User = env("VELMOR_PG_USER", QStringLiteral("velmor_test"));
    c.Database = env("VELMOR_PG_DATABASE", QStringLiteral("velmor_test"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("nmreport-pg-probe"));
        db.setHostName(c.Host);
        db.setPort(c.Port);
        db.setUserName(c.User);
        db.setDatabaseName(c.Database);
        if (!db.open())
            why = db.lastError().text();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("nmreport-pg-probe"));
    return c;
}

inline std::string driverName(const ::testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

class NmReportTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        TVNmZalpoServer::EnsureRegistered();
        if (GetParam() == "PG") {
            QString why;
            m_config = pgConfig(why);
            if (!why.isEmpty())
                GTEST_SKIP() << "PostgreSQL test server not reachable: " << why.toStdString();
            m_config.Schema = QStringLiteral("nmr_") + QString::fromLatin1(QCryptographicHash::hash(
                                  servertest::testKey().toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
            dropSchema();
            TServerDatabase db(m_config);
            TDemoDataGenerator::Generate(db, {2, 120, 1, servertest::kPassword});
            TServerConfig::SetCurrent(m_config);
        } else {
            m_config = servertest::freshServer(2, 120);
        }
        m_libre.reset(TDataModule::Create<TDtmGnLibre>(nullptr));
        m_dtm.reset(TDataModule::Create<TDtmNmTovex>(nullptr));
        m_window = std::make_unique<TComponent>(nullptr);
        ReadComponentResource(m_window.get(), ParseResource(QStringLiteral("object FrmNmTovex: TComponent\n"
                                                                           "  object DCOMCnction: SDCOMConnection\n"
                                                                           "    ServerName = 'VNmZalpo.VNmZalpoDmr'\n"
                                                                           "  end\n"
                                                                           "end\n"),
                                                            QStringLiteral("FrmNmTovex")));
        m_conn = dynamic_cast<SDCOMConnection*>(m_window->FindComponent(QStringLiteral("DCOMCnction")));
        ASSERT_NE(m_conn, nullptr);
        m_conn->Open();
        servertest::login(m_conn->AppServer(), 1);
        SetCompany(1);
    }

    void TearDown() override
    {
        m_dtm.reset();
        m_window.reset();
        m_libre.reset();
        Application()->SetTag(0);
        dropSchema();
    }

    void dropSchema()
    {
        if (m_config.Schema.isEmpty())
            return;
        TServerConfig plain = m_config;
        plain.Schema.clear();
        TServerDatabase admin(plain);
        admin.Exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(m_config.Schema));
    }

    bool pg() const { return GetParam() == "PG"; }

    // As the base window's company change does before the report's part runs.
    void SetCompany(int company)
    {
        Application()->SetTag(company);
        Variant arr = Variant::ArrayOf({Variant(qint32(company))});
        m_conn->AppServer().Invoke(QStringLiteral("AsignaEmpresa"), arr);
    }

    TVNmZalpoServer& server() { return dynamic_cast<TVNmZalpoServer&>(m_conn->AppServer()); }
    int requests(const char* provider) { return server().ProviderRequests(QString::fromLatin1(provider)); }

    void exec(const QString& sql) { servertest::exec(m_config, sql); }

    // Loads the payroll parameter, as the print and preview buttons do.
    void loadParameter() { m_libre->ReConsultar(m_dtm->QryNmParic, {Variant(qint32(Application()->Tag()))}); }

    TServerConfig m_config;
    std::unique_ptr<TDtmGnLibre> m_libre;
    std::unique_ptr<TDtmNmTovex> m_dtm;
    std::unique_ptr<TComponent> m_window;
    SDCOMConnection* m_conn = nullptr;
};

#define NMREPORT_DRIVERS(suite)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Drivers, suite, ::testing::Values(std::string("SQLite"), std::string("PG")),   \
                             nmreporttest::driverName)

} // namespace nmreporttest
