#pragma once
// A typed property of a metaclass (vcl/ClassRegistry.h tells how classes declare them).
#include "vcl/TEnumInfo.h"
#include "vcl/TIdentMap.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <typeindex>

class TComponent;
class TMetaClass;
class TPersistent;

enum class TPropKind { Integer, Float, String, Boolean, Enumeration, Set, StringList, Reference, Object, Binary, Event };

struct TPropInfo {
    QString name;
    TPropKind kind = TPropKind::Integer;
    const TMetaClass* declaringClass = nullptr;
    const TEnumInfo* enumInfo = nullptr;     // Enumeration, Set
    const TIdentMap* identMap = nullptr;     // Integer, optional
    qint64 minValue = 0, maxValue = 0;       // Integer, Enumeration: the range of the C++ type
    const TMetaClass* (*referenceClass)() = nullptr;  // Reference: what the target must be
    std::type_index eventType = typeid(void);          // Event: std::function<void(Args...)>

    // Only the pair that matches kind is set; a getter may be empty.
    std::function<void(TPersistent*, qint64)> setInteger;        // Integer, Enumeration, Set (mask)
    std::function<qint64(const TPersistent*)> getInteger;
    std::function<void(TPersistent*, long double)> setFloat;
    std::function<long double(const TPersistent*)> getFloat;
    std::function<void(TPersistent*, const QString&)> setString;
    std::function<QString(const TPersistent*)> getString;
    std::function<void(TPersistent*, bool)> setBoolean;
    std::function<bool(const TPersistent*)> getBoolean;
    std::function<void(TPersistent*, const QStringList&)> setStrings;
    std::function<QStringList(const TPersistent*)> getStrings;
    std::function<void(TPersistent*, const QByteArray&)> setBinary;
    std::function<QByteArray(const TPersistent*)> getBinary;
    // False when the component is not of referenceClass (nothing is set then).
    std::function<bool(TPersistent*, TComponent*)> setReference;
    std::function<TComponent*(const TPersistent*)> getReference;
    std::function<TPersistent*(const TPersistent*)> getObject;   // Object: sub-object or collection
    // Takes a std::any holding exactly the eventType.
    std::function<void(TPersistent*, const std::any&)> setEvent;
};
