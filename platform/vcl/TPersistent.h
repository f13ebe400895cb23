#pragma once
// The root of every class that resources can describe: components, and the sub-objects they
// expose as properties (fonts, collections and their items). Each class names itself and gives
// its metaclass; see vcl/ClassRegistry.h for how a class declares and registers one.
#include <QString>

class TMetaClass;

class TPersistent {
public:
    TPersistent() = default;
    virtual ~TPersistent();
    TPersistent(const TPersistent&) = delete;
    TPersistent& operator=(const TPersistent&) = delete;

    static const TMetaClass* StaticClass();
    // The metaclass of the instance's actual class.
    virtual const TMetaClass* ClassType() const { return StaticClass(); }
    virtual QString ClassName() const { return QStringLiteral("TPersistent"); }

    // Whether the actual class is metaClass or derives from it.
    bool InheritsFrom(const TMetaClass* metaClass) const;
};

// Put first in the body of every class derived from TPersistent that resources may name; it
// states the class name and its parent (reachable as `inherited`, so a derived handler can call
// the base one: `inherited::BtnClick(Sender)`). Leaves the access public. The .cpp then defines
// the metaclass with VELMOR_REGISTER_CLASS (vcl/ClassRegistry.h).
#define VELMOR_CLASS(Class, Parent)                                               \
public:                                                                           \
    using inherited = Parent;                                                     \
    static const TMetaClass* StaticClass();                                       \
    const TMetaClass* ClassType() const override { return StaticClass(); }        \
    QString ClassName() const override { return QStringLiteral(#Class); }
