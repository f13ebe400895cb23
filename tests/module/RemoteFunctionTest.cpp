/*
 * Runs a table of remote calls through the window's ExecRemoteFunction and checks the result code,
 * the error text and the output value for a success, a refusal by the function and an unknown
 * function.
 */
#include "BaseWindowFixture.h"

#include "rtl/Variant.h"

#include <gtest/gtest.h>

// The window's shortcut to the ancestor's remote-function call on its own connection.
using RemoteFunction = BaseWindowTest;

TEST_F(RemoteFunction, CallsTheServerOnTheWindowsConnectionAndClearsTheOutputsFirst)
{
    crear();
    struct Row {
        const char* funcion;
        Variant entrada;
        int resultado;
        const char* error;
    };
    const Row rows[] = {
        {"VersionServidor", Variant(), 0, ""},
        {"NombreEmpresa", Variant::ArrayOf({Variant(9999)}), 1, "La empresa 9999 no existe"},
        {"NoExiste", Variant(), 1, "El servidor no tiene la función remota \"NoExiste\""},
    };
    for (const Row& r : rows) {
        // Both outputs start with old text, so a call that left one untouched would fail: success
        // must empty the error, and failure must empty the output value.
        Variant salida(QStringLiteral("viejo"));
        QString error = QStringLiteral("viejo");
        EXPECT_EQ(form->ExecRemoteFunction(QString::fromLatin1(r.funcion), r.entrada, salida, error), r.resultado) << r.funcion;
        EXPECT_EQ(error, QString::fromUtf8(r.error)) << r.funcion;
        if (r.resultado == 0)
            EXPECT_FALSE(salida.ToString().isEmpty()) << r.funcion;
        else
            EXPECT_TRUE(salida.IsEmptyOrNull()) << r.funcion;
    }
}
