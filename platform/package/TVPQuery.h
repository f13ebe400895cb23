#pragma once
// The query button of the suite's windows: a glyph button bound to the application server,
// with the program and user it queries for.
#include "vcl/TBitBtn.h"

class SDCOMConnection;

class TVPQuery : public TBitBtn {
    VELMOR_CLASS(TVPQuery, TBitBtn)
    explicit TVPQuery(TComponent* owner);
    ~TVPQuery() override;

    // The application-server connection it works through; freed connections are let go.
    SDCOMConnection* Servidor() const { return m_servidor; }
    void SetServidor(SDCOMConnection* connection);

    const QString& CodigoPrograma() const { return m_programa; }
    void SetCodigoPrograma(const QString& code) { m_programa = code; }
    const QString& CodigoUsuario() const { return m_usuario; }
    void SetCodigoUsuario(const QString& code) { m_usuario = code; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    SDCOMConnection* m_servidor = nullptr;
    QString m_programa;
    QString m_usuario;
};
