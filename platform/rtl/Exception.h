/*
 * Gives every exception a message, a help context and a class name that can be asked for at run
 * time. Most subclasses come from one macro and differ only in name and base; two are written out
 * because they also carry an error code. Handlers match by base class, so one for EOutOfMemory
 * also takes EOutOfResources, and the more derived handler has to stand first.
 */
#pragma once
// The run-time library's exception hierarchy. Every failure of the system is one of these,
// carrying the message the user reads.
#include <QByteArray>
#include <QString>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(QString message);
    ~Exception() override;

    const QString& Message() const { return m_message; }
    void SetMessage(const QString& message);
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int context) { m_helpContext = context; }

    // The platform class name ("EConvertError"); the error display shows it.
    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    // Points into m_utf8, so the text is usable only while the exception lives and its message
    // stays unchanged.
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    // Stored because what() returns a bare pointer and cannot hand out a temporary conversion.
    QByteArray m_utf8;
    int m_helpContext = 0;
};

// Inherits the base's constructors and turns the class name into the ClassName() text. Base must
// be declared above the use, and the semicolon after the use ends the class.
#define VELMOR_EXCEPTION(Name, Base)                                             \
    class Name : public Base {                                                   \
    public:                                                                      \
        using Base::Base;                                                        \
        QString ClassName() const override { return QStringLiteral(#Name); }     \
    }

VELMOR_EXCEPTION(EAbort, Exception);
VELMOR_EXCEPTION(EConvertError, Exception);
VELMOR_EXCEPTION(EVariantError, Exception);
VELMOR_EXCEPTION(EVariantTypeCastError, EVariantError);
VELMOR_EXCEPTION(EVariantBadIndexError, EVariantError);
VELMOR_EXCEPTION(EVariantArrayCreateError, EVariantError);
VELMOR_EXCEPTION(EDatabaseError, Exception);
VELMOR_EXCEPTION(EOutOfMemory, Exception);
VELMOR_EXCEPTION(EOutOfResources, EOutOfMemory);
VELMOR_EXCEPTION(EListError, Exception);
VELMOR_EXCEPTION(EStringListError, EListError);
VELMOR_EXCEPTION(EAccessViolation, Exception);
VELMOR_EXCEPTION(EMathError, Exception);
VELMOR_EXCEPTION(EZeroDivide, EMathError);
VELMOR_EXCEPTION(EInvalidOp, EMathError);
VELMOR_EXCEPTION(EOverflow, EMathError);
// Derives from Exception directly, so a handler for EMathError catches EOverflow but not this one.
VELMOR_EXCEPTION(EIntOverflow, Exception);
VELMOR_EXCEPTION(ERangeError, Exception);
VELMOR_EXCEPTION(EInvalidPointer, Exception);
VELMOR_EXCEPTION(EInvalidOperation, Exception);
VELMOR_EXCEPTION(EInvalidCast, Exception);
VELMOR_EXCEPTION(EResNotFound, Exception);
VELMOR_EXCEPTION(EComponentError, Exception);
VELMOR_EXCEPTION(EFilerError, Exception);
VELMOR_EXCEPTION(EReadError, EFilerError);
VELMOR_EXCEPTION(EClassNotFound, EFilerError);
VELMOR_EXCEPTION(EParserError, Exception);
VELMOR_EXCEPTION(EPrinter, Exception);

// Errors that carry the operating system's or the file system's code.
class EInOutError : public Exception {
public:
    // Written by hand because the macro adds no fields. The code is 0 when the caller gives none.
    EInOutError(QString message, int errorCode = 0) : Exception(std::move(message)), ErrorCode(errorCode) {}
    QString ClassName() const override { return QStringLiteral("EInOutError"); }
    int ErrorCode;
};

class EOSError : public Exception {
public:
    EOSError(QString message, unsigned errorCode = 0) : Exception(std::move(message)), ErrorCode(errorCode) {}
    QString ClassName() const override { return QStringLiteral("EOSError"); }
    // Unsigned here, while EInOutError holds a signed int.
    unsigned ErrorCode;
};
