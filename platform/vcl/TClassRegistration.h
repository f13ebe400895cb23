#pragma once
#include "vcl/TMetaClass.h"

// Registers for the lifetime of the library that holds it (VELMOR_REGISTER_CLASS makes one).
class TClassRegistration {
public:
    explicit TClassRegistration(const TMetaClass* metaClass) : m_class(metaClass) { RegisterClass(metaClass); }
    ~TClassRegistration() { UnRegisterClass(m_class); }
    TClassRegistration(const TClassRegistration&) = delete;
    TClassRegistration& operator=(const TClassRegistration&) = delete;

private:
    const TMetaClass* m_class;
};
