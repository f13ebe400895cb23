#pragma once
// The political-division button: a click asks the server's DiviPol for the names of the
// country, department, municipality and locality codes and writes them, joined by " - ",
// into its edit box.
#include "vcl/TBitBtn.h"

#include <QStringList>

class TEdit;

class SDCOMConnection;

class TVsDivPol : public TBitBtn {
    VELMOR_CLASS(TVsDivPol, TBitBtn)
    explicit TVsDivPol(TComponent* owner);
    ~TVsDivPol() override;

    // The application-server connection it works through; freed connections are let go.
    SDCOMConnection* Servidor() const { return m_servidor; }
    void SetServidor(SDCOMConnection* connection);

    int CodPais() const { return m_codigos[0]; }
    void SetCodPais(int v) { m_codigos[0] = v; }
    int CodDepto() const { return m_codigos[1]; }
    void SetCodDepto(int v) { m_codigos[1] = v; }
    int CodMunic() const { return m_codigos[2]; }
    void SetCodMunic(int v) { m_codigos[2] = v; }
    int CodLocal() const { return m_codigos[3]; }
    void SetCodLocal(int v) { m_codigos[3] = v; }
    TEdit* Edit() const { return m_edit; }
    void SetEdit(TEdit* edit);

    // The names the server gives; raises Exception with the server's text when DiviPol fails, and
    // when no server is set.
    QStringList Consultar();
    void Click() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    SDCOMConnection* m_servidor = nullptr;
    int m_codigos[4] = {0, 0, 0, 0};   // 0: no code at that level
    TEdit* m_edit = nullptr;
};
