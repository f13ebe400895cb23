/*
 * Publishes the program and user codes as properties, while the server connection is set from
 * code. That connection is borrowed: SetServidor moves the free notification along with the
 * pointer, Notification clears it on destruction, and the destructor withdraws the registration.
 */
#include "package/TVPQuery.h"

#include "remote/SDCOMConnection.h"

VELMOR_REGISTER_CLASS(TVPQuery, c)
{
    c.Property("CodigoPrograma", &TVPQuery::CodigoPrograma, &TVPQuery::SetCodigoPrograma);
    c.Property("CodigoUsuario", &TVPQuery::CodigoUsuario, &TVPQuery::SetCodigoUsuario);
}

TVPQuery::TVPQuery(TComponent* owner) : TBitBtn(owner)
{
}

TVPQuery::~TVPQuery()
{
    if (m_servidor)
        m_servidor->RemoveFreeNotification(this);
}

void TVPQuery::SetServidor(SDCOMConnection* connection)
{
    if (m_servidor)
        m_servidor->RemoveFreeNotification(this);
    m_servidor = connection;
    if (connection)
        connection->FreeNotification(this);
}

void TVPQuery::Notification(TComponent* component, TOperation operation)
{
    TBitBtn::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_servidor)
        m_servidor = nullptr;
}
