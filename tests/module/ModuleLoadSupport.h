#pragma once
// A real session for the module's load: a demo database made the in-process server's, the host
// menu's login (MenuLogin) for the session datum, the menu's handoff in the registry, and the
// load's eight texts for user DEMO (type A, company 1). The registry and drive C live in a fresh
// folder of the test.
#include "common/TestSupport.h"
#include "module/CargaModulo.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "rtl/TRegistry.h"
#include "rtl/Variant.h"
#include "suite/server/TDemoDataGenerator.h"
#include "suite/server/TServerConfig.h"
#include "suite/server/TServerDatabase.h"
#include "suite/server/TVNmZalpoServer.h"

#include <QDir>
#include <gtest/gtest.h>

namespace moduletest {

inline const QString kClave = QStringLiteral("clave del modulo 3");

inline QString nombreDePrueba()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString nombre = QString::fromLatin1(info->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(info->name());
    return nombre.replace(QLatin1Char('/'), QLatin1Char('_'));
}

struct TSesionDemo {
    QString Carpeta;
    TArgumentosCarga Argumentos;
    QByteArray RutaLibrerias;   // VELMOR_LIBRARY_PATH before the test
};

inline void restaurarRutaLibrerias(const TSesionDemo& s)
{
    if (s.RutaLibrerias.isEmpty())
        qunsetenv("VELMOR_LIBRARY_PATH");
    else
        qputenv("VELMOR_LIBRARY_PATH", s.RutaLibrerias);
}

// The handoff value the host menu leaves for the next session start.
inline void dejarTraspaso(const QString& texto)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\VuDurIderEdo"), true));
    reg.WriteString(QStringLiteral("CusVerV"), texto);
}

inline TSesionDemo sesionDemo()
{
    TSesionDemo s;
    s.Carpeta = testsupport::freshDir(nombreDePrueba());
    // The error display and the parameter library lie beside the module's library.
    s.RutaLibrerias = qgetenv("VELMOR_LIBRARY_PATH");
    qputenv("VELMOR_LIBRARY_PATH", QByteArray(VELMOR_VQUERROR_DIR));
    qputenv("XDG_DATA_HOME", QDir(s.Carpeta).filePath(QStringLiteral("data")).toUtf8());
    qputenv("VELMOR_DRIVE_C", QDir(s.Carpeta).filePath(QStringLiteral("c")).toUtf8());
    TServerConfig config;
    config.Driver = QStringLiteral("SQLite");
    config.Database = QDir(s.Carpeta).filePath(QStringLiteral("server.db"));
    {
        TServerDatabase db(config);
        TDemoDataGenerator::Generate(db, {2, 60, 1, kClave});
    }
    TServerConfig::SetCurrent(config);
    TVNmZalpoServer::EnsureRegistered();

    SDCOMConnection menu(nullptr);
    menu.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
    menu.Open();
    Variant user(QStringLiteral("DEMO")), password(kClave), datum, error;
    EXPECT_EQ(menu.AppServer().Invoke(QStringLiteral("MenuLogin"), user, password, datum, error), 0) << error.ToString().toStdString();
    dejarTraspaso(QStringLiteral("menu de prueba"));

    s.Argumentos.Protocolo = QStringLiteral("DCOM");
    s.Argumentos.DatoSesion = datum.ToString();
    s.Argumentos.Usuario = QStringLiteral("DEMO");
    s.Argumentos.Permisos = QStringLiteral("1A");
    s.Argumentos.VersionFecha = QStringLiteral("1.0.0;27/12/2026 10:00:00");
    return s;
}

} // namespace moduletest
