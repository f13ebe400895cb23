#pragma once
// The ancestor of the suite's client windows: a form with the call of a server function by
// name.
#include "vcl/TForm.h"

class SDCOMConnection;
class Variant;

class TFrmCliAncestro : public TForm {
    VELMOR_CLASS(TFrmCliAncestro, TForm)
    explicit TFrmCliAncestro(TComponent* owner);

    // Calls the server's ExecRemoteFunction(FunctionName, dataIn, out dataOut, out errorText)
    // on connection, all arguments by reference. Returns 0 when the server returned 0; 1
    // otherwise, with the server's error text, and also when the call itself failed (no
    // connection, server exception), with that failure's message. dataOut and errorText are
    // cleared first.
    static int ExecRemoteFunction(SDCOMConnection* connection, const QString& FunctionName, const Variant& dataIn,
                                  Variant& dataOut, QString& errorText);
};
