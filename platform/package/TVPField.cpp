/*
 * Borrows a server connection without owning it: SetServidor moves the free notification from the
 * old connection to the new one, Notification clears the pointer when the connection is destroyed,
 * and the destructor withdraws the registration.
 */
#include "package/TVPField.h"

#include "remote/SDCOMConnection.h"

VELMOR_REGISTER_CLASS(TVPField, c)
{
}

TVPField::TVPField(TComponent* owner) : TBitBtn(owner)
{
}

TVPField::~TVPField()
{
    if (m_servidor)
        m_servidor->RemoveFreeNotification(this);
}

void TVPField::SetServidor(SDCOMConnection* connection)
{
    if (m_servidor)
        m_servidor->RemoveFreeNotification(this);
    m_servidor = connection;
    if (connection)
        connection->FreeNotification(this);
}

void TVPField::Notification(TComponent* component, TOperation operation)
{
    TBitBtn::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_servidor)
        m_servidor = nullptr;
}
