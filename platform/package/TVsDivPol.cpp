/*
 * Turns four numeric codes into place names through a call to the application server and shows
 * them in an edit box. Click runs Consultar and writes its result. The connection and the edit
 * belong to others, so the button registers for their free notifications and clears its pointers
 * when they go.
 */
#include "package/TVsDivPol.h"

#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "rtl/Exception.h"
#include "rtl/Variant.h"
#include "vcl/TApplication.h"
#include "vcl/TEdit.h"

VELMOR_REGISTER_CLASS(TVsDivPol, c)
{
    c.Property("CodPais", &TVsDivPol::CodPais, &TVsDivPol::SetCodPais);
    c.Property("CodDepto", &TVsDivPol::CodDepto, &TVsDivPol::SetCodDepto);
    c.Property("CodMunic", &TVsDivPol::CodMunic, &TVsDivPol::SetCodMunic);
    c.Property("CodLocal", &TVsDivPol::CodLocal, &TVsDivPol::SetCodLocal);
    c.Property("Edit", &TVsDivPol::Edit, &TVsDivPol::SetEdit);
}

TVsDivPol::TVsDivPol(TComponent* owner) : TBitBtn(owner)
{
}

TVsDivPol::~TVsDivPol()
{
    // Withdraws the registrations so that neither component later notifies a destroyed button.
    if (m_servidor)
        m_servidor->RemoveFreeNotification(this);
    if (m_edit)
        m_edit->RemoveFreeNotification(this);
}

void TVsDivPol::SetServidor(SDCOMConnection* connection)
{
    // Removing before adding leaves one registration even when the same connection is set again.
    if (m_servidor)
        m_servidor->RemoveFreeNotification(this);
    m_servidor = connection;
    if (connection)
        connection->FreeNotification(this);
}

void TVsDivPol::Notification(TComponent* component, TOperation operation)
{
    TBitBtn::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_servidor)
        m_servidor = nullptr;
    if (operation == TOperation::opRemove && component == m_edit)
        m_edit = nullptr;
}

void TVsDivPol::SetEdit(TEdit* edit)
{
    if (m_edit)
        m_edit->RemoveFreeNotification(this);
    m_edit = edit;
    if (edit)
        edit->FreeNotification(this);
}

QStringList TVsDivPol::Consultar()
{
    if (!Servidor())
        throw Exception(QStringLiteral("%1: el botón de división política no tiene servidor asignado").arg(Name()));
    // The order is part of the call: country, department, municipality, locality, with 0 where
    // there is no code.
    Variant codes = VarArrayOf({Variant(m_codigos[0]), Variant(m_codigos[1]), Variant(m_codigos[2]), Variant(m_codigos[3])});
    Variant names = Variant::CreateArray(0, -1), error = QString();
    // names and error are read after the call as its outputs. A nonzero result is a failure,
    // reported with the server's text or, if that is empty, with the number.
    const int r = Servidor()->AppServer().Invoke(QStringLiteral("DiviPol"), codes, names, error);
    if (r != 0)
        throw Exception(error.ToString().isEmpty() ? QStringLiteral("DiviPol falló (%1)").arg(r) : error.ToString());
    QStringList out;
    // A reply that is not an array yields an empty list.
    if (names.IsArray())
        for (int i = names.LowBound(); i <= names.HighBound(); ++i)
            out << names[i].ToString();
    return out;
}

void TVsDivPol::Click()
{
    Application()->Guard(this, [this] {
        // The edit is written only after Consultar returns, so a failed query leaves its text
        // unchanged.
        const QStringList names = Consultar();
        if (m_edit)
            m_edit->SetText(names.join(QStringLiteral(" - ")));
    });
    TBitBtn::Click();
}
