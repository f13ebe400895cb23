#pragma once
// The field button of the suite's windows: a glyph button bound to the application server.
#include "vcl/TBitBtn.h"

class SDCOMConnection;

class TVPField : public TBitBtn {
    VELMOR_CLASS(TVPField, TBitBtn)
    explicit TVPField(TComponent* owner);
    ~TVPField() override;

    // The application-server connection it works through; freed connections are let go.
    SDCOMConnection* Servidor() const { return m_servidor; }
    void SetServidor(SDCOMConnection* connection);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    SDCOMConnection* m_servidor = nullptr;
};
