#pragma once
// The host's tests: a demo database for the in-process server (or a daemon host on loopback),
// a registry and drive C of the test's own, a host logged in as DEMO, and a modal hook that
// fails the test on any window nobody expected (so nothing waits for a user).
#include "ServerTestSupport.h"
#include "suite/host/THost.h"
#include "vcl/ModalHook.h"

#include <QMessageBox>
#include <QStringList>
#include <memory>

namespace hosttest {

inline const QString kModule = QStringLiteral(VELMOR_MODULE_FILE);

class HostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TVNmZalpoServer::EnsureRegistered();
        m_config = servertest::freshServer();
        m_dir = QFileInfo(m_config.Database).absolutePath();
        qputenv("XDG_DATA_HOME", QDir(m_dir).filePath(QStringLiteral("data")).toUtf8());
        qputenv("VELMOR_DRIVE_C", QDir(m_dir).filePath(QStringLiteral("c")).toUtf8());
        m_previousHook = SetModalHook([this](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            const QString text = box ? box->text() : w->windowTitle();
            m_unexpected << text;
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        });
    }
    void TearDown() override
    {
        m_host.reset();
        SetModalHook(m_previousHook);
        EXPECT_TRUE(m_unexpected.isEmpty()) << m_unexpected.join(QStringLiteral("; ")).toStdString();
    }

    THostOptions options() const
    {
        THostOptions o;
        o.ModulePath = kModule;
        o.User = QStringLiteral("DEMO");
        o.Width = 800;
        o.Height = 600;
        if (m_daemon)
            o.ServerAddress = QStringLiteral("127.0.0.1:%1").arg(m_daemon->Port());
        return o;
    }

    THost& host(THostOptions o)
    {
        m_host = std::make_unique<THost>(std::move(o), [this](const QString& line) { m_log << line; });
        m_host->Login(servertest::kPassword);
        return *m_host;
    }
    THost& host() { return host(options()); }

    void useDaemon()
    {
        m_daemon = std::make_unique<TRemoteServerHost>();
        m_daemon->Start(QHostAddress(QHostAddress::LocalHost), 0);
    }

    TServerConfig m_config;
    QString m_dir;
    std::unique_ptr<TRemoteServerHost> m_daemon;
    std::unique_ptr<THost> m_host;
    QStringList m_log, m_unexpected;
    TModalHook m_previousHook;
};

} // namespace hosttest
