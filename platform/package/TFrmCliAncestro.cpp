/*
 * Calls a server function by name and folds every nonzero result, and any Exception raised on the
 * way, into the return value 1 with a message.
 */
#include "package/TFrmCliAncestro.h"

#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "rtl/Exception.h"
#include "rtl/Variant.h"

VELMOR_REGISTER_CLASS(TFrmCliAncestro, c)
{
}

TFrmCliAncestro::TFrmCliAncestro(TComponent* owner) : TForm(owner)
{
}

int TFrmCliAncestro::ExecRemoteFunction(SDCOMConnection* connection, const QString& FunctionName,
                                        const Variant& dataIn, Variant& dataOut, QString& errorText)
{
    // Cleared before dataIn is copied, so the two must not be the same variable.
    dataOut = Variant();
    errorText.clear();
    if (!connection) {
        errorText = QStringLiteral("No hay conexión con el servidor de aplicaciones");
        return 1;
    }
    try {
        // Local copies are passed by reference, so the server cannot alter the caller's input.
        Variant name = FunctionName, in = dataIn, out, error = QString();
        const int r = connection->AppServer().Invoke(QStringLiteral("ExecRemoteFunction"), name, in, out, error);
        // Handed over before the result is tested, so output that comes with a nonzero result
        // still reaches the caller.
        dataOut = out;
        if (r == 0)
            return 0;
        errorText = error.IsEmptyOrNull() ? QStringLiteral("%1 falló (%2)").arg(FunctionName).arg(r) : error.ToString();
        return 1;
    } catch (const Exception& e) {
        errorText = e.Message();
        return 1;
    }
}
