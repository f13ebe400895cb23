#pragma once
// A published method of a metaclass, what events in resources bind to.
#include <QString>

#include <any>
#include <functional>
#include <typeindex>

class TMetaClass;
class TPersistent;

struct TMethodInfo {
    QString name;
    const TMetaClass* declaringClass = nullptr;
    std::type_index signature = typeid(void);   // std::function<void(Args...)>
    // A handler calling the method on self (an instance of declaringClass or a descendant).
    std::function<std::any(TPersistent* self)> bind;
};
