#pragma once
// The notes button: the notes that users leave on a window, kept by the application server.
// A click opens a small window listing the window's notes of the user and adding new ones.
//
// The notes are the window's (by its name Forma); the server writes new ones under the
// session's user. Server methods (suite/server, all arguments by reference, 0 done; a refusal
// is the server's exception):
//   ExistenNotas(forma, out existen: Boolean)
//   ListarNotas(forma, out notas)   notas: oldest first, each [id, usuario, fecha, texto]
//   AgregarNota(forma, texto, out id)
#include "vcl/TBitBtn.h"

#include <vector>

class SDCOMConnection;

struct TVNota {
    double Fecha = 0;   // TDateTime
    QString Usuario;
    QString Texto;
};

class TVNotas : public TBitBtn {
    VELMOR_CLASS(TVNotas, TBitBtn)
    explicit TVNotas(TComponent* owner);
    ~TVNotas() override;

    // The title of the window the notes belong to.
    const QString& TituloForma() const { return m_tituloForma; }
    void SetTituloForma(const QString& title) { m_tituloForma = title; }
    // The window's name, the key of its notes.
    const QString& Forma() const { return m_forma; }
    void SetForma(const QString& name) { m_forma = name; }
    // The user the window shows the notes to (the server takes the session's user itself).
    const QString& Usuario() const { return m_usuario; }
    void SetUsuario(const QString& user) { m_usuario = user; }

    SDCOMConnection* Servidor() const { return m_servidor; }
    void SetServidor(SDCOMConnection* connection);

    // Asks the server. Its refusals pass on; no server set, or a result other than 0, raises
    // Exception.
    bool ExistenNotas();
    std::vector<TVNota> ConsultarNotas();
    // An empty text raises EInvalidOperation "Escriba el texto de la nota".
    void AgregarNota(const QString& texto);

    // Opens the notes window (modal).
    void MostrarNotas();
    // A click opens the notes window, then runs OnClick.
    void Click() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    SDCOMConnection& servidor() const;

    QString m_tituloForma;
    QString m_forma;
    QString m_usuario;
    SDCOMConnection* m_servidor = nullptr;
};
