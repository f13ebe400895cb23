#pragma once
// The notes button: the notes that users leave on a window, kept by the application server.
// A click opens a small window listing the window's notes of the user and adding new ones.
//
// Server methods (all arguments by reference, 0 done, any other value failed with the text):
//   ExistenNotas(forma, usuario, out existen: Boolean, out error)
//   ConsultarNotas(forma, usuario, out notas, out error)
//       notas: an array of notes, oldest first, each an array [fecha (date), usuario, texto]
//   AgregarNota(forma, usuario, texto, out error)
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
    const QString& Usuario() const { return m_usuario; }
    void SetUsuario(const QString& user) { m_usuario = user; }

    SDCOMConnection* Servidor() const { return m_servidor; }
    void SetServidor(SDCOMConnection* connection);

    // Asks the server. Raises Exception with the server's text when it fails, and when no
    // server is set.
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
