/*
 * Keeps the message and its UTF-8 copy in step.
 */
#include "rtl/Exception.h"

// m_utf8 converts m_message, so m_message must be initialised first.
Exception::Exception(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}

Exception::~Exception() = default;

void Exception::SetMessage(const QString& message)
{
    m_message = message;
    m_utf8 = message.toUtf8();
}
