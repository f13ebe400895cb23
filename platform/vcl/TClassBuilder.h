/*
 * Turns the typed getters, setters and methods of a class into uniform functions that work on a
 * TPersistent pointer, so code that knows only names and kinds can use them. A setter's argument
 * type selects the property kind at compile time. Each builder call fills one record, adds it to
 * the class's TMetaClass and returns the builder for chaining. StaticClass builds the ancestor's
 * description first and its own once, on the first call; the static registration object makes that
 * call during start-up.
 */
#pragma once
// The builder that VELMOR_REGISTER_CLASS hands a class's description block, and the macro
// itself (vcl/ClassRegistry.h shows their use).
#include "vcl/TClassRegistration.h"
#include "vcl/TComponent.h"
#include "vcl/TMetaClass.h"
#include "vcl/TPersistent.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

// Declarations are enough: itemFactory uses TCollection only through pointers, and a class derived
// from TCollectionItem must already have seen its full definition.
class TCollection;
class TCollectionItem;

namespace velmor_detail {

// Matches only functions that return void, so a callback with a result cannot be registered as an
// event.
template <class T> struct IsStdFunction : std::false_type {};
template <class... A> struct IsStdFunction<std::function<void(A...)>> : std::true_type {};

// The value type a setter takes: member function R (C::*)(A) or a callable (C&, A).
template <class F> struct SetterValue : SetterValue<decltype(&F::operator())> {};
// The decay removes references and const: a setter taking const QByteArray& yields QByteArray,
// which makeProperty then matches as Binary.
template <class C, class R, class A> struct SetterValue<R (C::*)(A)> { using type = std::decay_t<A>; };
// noexcept is part of a function's type, so such setters need their own match; they would
// otherwise fall to the primary template, which looks for an operator().
template <class C, class R, class A> struct SetterValue<R (C::*)(A) noexcept> { using type = std::decay_t<A>; };
// Lambdas arrive here through their operator(). O is the object parameter and is ignored; A is the
// value.
template <class L, class R, class O, class A> struct SetterValue<R (L::*)(O, A) const> { using type = std::decay_t<A>; };
// The same for mutable lambdas, whose operator() is not const.
template <class L, class R, class O, class A> struct SetterValue<R (L::*)(O, A)> { using type = std::decay_t<A>; };

// Gives a function that creates a C with an owner, or null when C is no component, is abstract or
// has no accessible constructor taking just an owner. The test is made at compile time, so the new
// expression is never compiled for classes that could not satisfy it.
template <class C> TMetaClass::ComponentFactory componentFactory()
{
    if constexpr (std::is_base_of_v<TComponent, C> && !std::is_abstract_v<C> && std::is_constructible_v<C, TComponent*>)
        return [](TComponent* owner) -> TComponent* { return new C(owner); };
    else
        return nullptr;
}

// The counterpart for collection items, which are built with their collection instead of an owner.
// TBitmap is neither a component nor an item, so both of its factories are null.
template <class C> TMetaClass::ItemFactory itemFactory()
{
    if constexpr (std::is_base_of_v<TCollectionItem, C> && !std::is_abstract_v<C> && std::is_constructible_v<C, TCollection*>)
        return [](TCollection* collection) -> TCollectionItem* { return new C(collection); };
    else
        return nullptr;
}

} // namespace velmor_detail

template <class C>
class TClassBuilder {
public:
    // Keeps a reference, and the records store its address as declaringClass, so the TMetaClass
    // must outlive the builder. The macro makes it a function-local static for this reason.
    explicit TClassBuilder(TMetaClass& metaClass) : m_class(metaClass) {}

    // bool, integers, floating point, QString, QStringList, QByteArray, component pointers, events.
    template <class G, class S>
    TClassBuilder& Property(const QString& name, G get, S set)
    {
        m_class.AddProperty(makeProperty(name, get, set));
        return *this;
    }

    // An enumeration: the C++ value is the table's value.
    template <class G, class S>
    TClassBuilder& Enum(const QString& name, G get, S set, const TEnumInfo& names)
    {
        using T = typename velmor_detail::SetterValue<S>::type;
        // Plain integers are allowed as well, for classes that keep an enumeration's value in an
        // int.
        static_assert(std::is_enum_v<T> || std::is_integral_v<T>);
        TPropInfo p = info(name);
        p.kind = TPropKind::Enumeration;
        // Only the address is kept, so the table must live as long as the class description; a
        // temporary would leave it dangling.
        p.enumInfo = &names;
        // For TBitBtn's Kind, T is TBitBtnKind, so the number 1 reaches SetKind as bkOK.
        p.setInteger = [set](TPersistent* o, qint64 v) { std::invoke(set, self(o), static_cast<T>(v)); };
        // A null getter cannot be invoked, so the branch is dropped at compile time and getInteger
        // stays unset, which marks the property as write-only. The other builder calls treat a
        // null getter alike.
        if constexpr (!std::is_null_pointer_v<G>)
            p.getInteger = [get](const TPersistent* o) { return qint64(std::invoke(get, self(o))); };
        m_class.AddProperty(std::move(p));
        return *this;
    }

    // A set `[a, b]`: the C++ value is a bit mask (an integer or QFlags), member n = bit n.
    template <class G, class S>
    TClassBuilder& Set(const QString& name, G get, S set, const TEnumInfo& members)
    {
        using T = typename velmor_detail::SetterValue<S>::type;
        TPropInfo p = info(name);
        p.kind = TPropKind::Set;
        p.enumInfo = &members;
        // Members 0 and 2 arrive as 1 + 4 = 5. An integer mask is simply cast; QFlags has to be
        // built from its own integer type through fromInt.
        p.setInteger = [set](TPersistent* o, qint64 v) {
            if constexpr (std::is_integral_v<T>)
                std::invoke(set, self(o), static_cast<T>(v));
            else
                std::invoke(set, self(o), T::fromInt(static_cast<typename T::Int>(v)));
        };
        if constexpr (!std::is_null_pointer_v<G>)
            p.getInteger = [get](const TPersistent* o) {
                // The reverse of the setter: toInt unpacks a QFlags into the same bit mask.
                if constexpr (std::is_integral_v<T>)
                    return qint64(std::invoke(get, self(o)));
                else
                    return qint64(std::invoke(get, self(o)).toInt());
            };
        m_class.AddProperty(std::move(p));
        return *this;
    }

    // An integer that resources may also give as an identifier of idents (a colour: clBtnFace).
    template <class G, class S>
    TClassBuilder& Integer(const QString& name, G get, S set, const TIdentMap& idents)
    {
        using T = typename velmor_detail::SetterValue<S>::type;
        // bool counts as integral in C++, but makeProperty would make it a Boolean with no
        // setInteger, where an identifier table has no use.
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
        // Reuses the plain integer record with its range and accessors, then adds the names; the
        // kind stays Integer.
        TPropInfo p = makeProperty(name, get, set);
        p.identMap = &idents;
        m_class.AddProperty(std::move(p));
        return *this;
    }

    // A sub-object the instance owns (a font, a collection); `Font.Style` and `Columns = < … >`
    // reach it. The getter returns a pointer to a TPersistent.
    template <class G>
    TClassBuilder& Object(const QString& name, G get)
    {
        TPropInfo p = info(name);
        p.kind = TPropKind::Object;
        // There is no setter, so the sub-object can be edited but not exchanged. Setting
        // Glyph.Data on a TBitBtn fetches the bitmap here, then runs TBitmap::SetData, whose
        // OnChange redraws the button's icon.
        p.getObject = [get](const TPersistent* o) -> TPersistent* { return std::invoke(get, self(o)); };
        m_class.AddProperty(std::move(p));
        return *this;
    }

    // A published method, bound by name from resources (`OnClick = BtnClick`).
    template <class D, class... Args>
    TClassBuilder& Method(const QString& name, void (D::*method)(Args...))
    {
        // D is the class that declares the method and may be an ancestor of C, so inherited
        // methods can be published too.
        static_assert(std::is_base_of_v<D, C>);
        using Handler = std::function<void(Args...)>;
        TMethodInfo m;
        m.name = name;
        m.declaringClass = &m_class;
        // The signature must equal the eventType of the event it is bound to: setEvent unpacks the
        // std::any by exact type, and a mere convertible function type does not match.
        m.signature = typeid(Handler);
        m.bind = [method](TPersistent* target) -> std::any {
            // The cast is unchecked, so target must really be a C.
            C* obj = static_cast<C*>(target);
            // The handler keeps a bare pointer to the target and must not be called once that is
            // freed. Forwarding keeps reference arguments as references, so a method can change
            // the caller's variable.
            return Handler([obj, method](Args... args) { (obj->*method)(std::forward<Args>(args)...); });
        };
        m_class.AddMethod(std::move(m));
        return *this;
    }

private:
    // Picks the kind from the setter's type alone; the getter's result is converted to match. Only
    // the accessors for that kind are filled in, so a reader must look at kind before calling one.
    template <class G, class S>
    TPropInfo makeProperty(const QString& name, G get, S set) const
    {
        using T = typename velmor_detail::SetterValue<S>::type;
        TPropInfo p = info(name);
        // Has to come before the integral test, which bool would also pass.
        if constexpr (std::is_same_v<T, bool>) {
            p.kind = TPropKind::Boolean;
            p.setBoolean = [set](TPersistent* o, bool v) { std::invoke(set, self(o), v); };
            if constexpr (!std::is_null_pointer_v<G>)
                p.getBoolean = [get](const TPersistent* o) { return bool(std::invoke(get, self(o))); };
        } else if constexpr (std::is_integral_v<T>) {
            p.kind = TPropKind::Integer;
            setRange<T>(p);
            // The cast wraps values outside T, as 300 would become 44 in an unsigned 8-bit type;
            // the recorded range lets a caller check before it sets.
            p.setInteger = [set](TPersistent* o, qint64 v) { std::invoke(set, self(o), static_cast<T>(v)); };
            if constexpr (!std::is_null_pointer_v<G>)
                p.getInteger = [get](const TPersistent* o) { return qint64(std::invoke(get, self(o))); };
        } else if constexpr (std::is_floating_point_v<T>) {
            p.kind = TPropKind::Float;
            // long double carries float and double without loss; the cast rounds to T on the way
            // in.
            p.setFloat = [set](TPersistent* o, long double v) { std::invoke(set, self(o), static_cast<T>(v)); };
            if constexpr (!std::is_null_pointer_v<G>)
                p.getFloat = [get](const TPersistent* o) { return static_cast<long double>(std::invoke(get, self(o))); };
        } else if constexpr (std::is_same_v<T, QString>) {
            p.kind = TPropKind::String;
            p.setString = [set](TPersistent* o, const QString& v) { std::invoke(set, self(o), v); };
            if constexpr (!std::is_null_pointer_v<G>)
                p.getString = [get](const TPersistent* o) { return QString(std::invoke(get, self(o))); };
        } else if constexpr (std::is_same_v<T, QStringList>) {
            p.kind = TPropKind::StringList;
            p.setStrings = [set](TPersistent* o, const QStringList& v) { std::invoke(set, self(o), v); };
            if constexpr (!std::is_null_pointer_v<G>)
                p.getStrings = [get](const TPersistent* o) { return QStringList(std::invoke(get, self(o))); };
        } else if constexpr (std::is_same_v<T, QByteArray>) {
            p.kind = TPropKind::Binary;
            p.setBinary = [set](TPersistent* o, const QByteArray& v) { std::invoke(set, self(o), v); };
            if constexpr (!std::is_null_pointer_v<G>)
                p.getBinary = [get](const TPersistent* o) { return QByteArray(std::invoke(get, self(o))); };
        } else if constexpr (std::is_pointer_v<T>) {
            using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
            static_assert(std::is_base_of_v<TComponent, Target>, "a reference property points to a component");
            p.kind = TPropKind::Reference;
            // Stores the function, not its result. Calling it here could come back to a class
            // still being described when two classes refer to each other.
            p.referenceClass = &Target::StaticClass;
            p.setReference = [set](TPersistent* o, TComponent* v) {
                // A component of the wrong class returns false and leaves the property as it was.
                // Null passes and is handed to the setter, which is how a reference is cleared.
                auto* typed = dynamic_cast<Target*>(v);
                if (v && !typed)
                    return false;
                std::invoke(set, self(o), typed);
                return true;
            };
            if constexpr (!std::is_null_pointer_v<G>)
                p.getReference = [get](const TPersistent* o) -> TComponent* { return std::invoke(get, self(o)); };
        } else if constexpr (velmor_detail::IsStdFunction<T>::value) {
            p.kind = TPropKind::Event;
            p.eventType = typeid(T);
            // any_cast throws std::bad_any_cast unless the value holds exactly T. Events get no
            // read function, even when a getter is passed.
            p.setEvent = [set](TPersistent* o, const std::any& v) { std::invoke(set, self(o), std::any_cast<const T&>(v)); };
        } else {
            // The condition depends on T, so it fails only when an unsupported type really reaches
            // this branch.
            static_assert(sizeof(T) == 0, "use Enum, Set, Integer or Object for this property type");
        }
        return p;
    }
    // The part common to all property records; kind and accessors are left for the caller to fill.
    TPropInfo info(const QString& name) const
    {
        TPropInfo p;
        p.name = name;
        p.declaringClass = &m_class;
        return p;
    }
    template <class T> static void setRange(TPropInfo& p)
    {
        // An int gives -2147483648 to 2147483647. The upper end of quint64 does not fit the qint64
        // field, so it is capped at 9223372036854775807 instead of turning negative.
        p.minValue = qint64(std::numeric_limits<T>::min());
        p.maxValue = std::numeric_limits<T>::max() > std::numeric_limits<qint64>::max()
                         ? std::numeric_limits<qint64>::max()
                         : qint64(std::numeric_limits<T>::max());
    }
    // Unchecked downcasts shared by the stored functions: the object must be a C or derived from
    // it, so a property may be used only on instances of its declaring class.
    static C& self(TPersistent* o) { return *static_cast<C*>(o); }
    static const C& self(const TPersistent* o) { return *static_cast<const C*>(o); }

    TMetaClass& m_class;
};

// Defines Class::StaticClass() and registers the class by name; the block that follows
// describes its properties and methods through the builder named by the second argument.
#define VELMOR_REGISTER_CLASS(Class, builder)                                                        \
    static void velmorDescribe_##Class(TClassBuilder<Class>& builder);                              \
    const TMetaClass* Class::StaticClass()                                                          \
    {                                                                                               \
        static_assert(std::is_base_of_v<Class::inherited, Class>);                                  \
        static TMetaClass meta(QStringLiteral(#Class), Class::inherited::StaticClass(),             \
                               velmor_detail::componentFactory<Class>(),                            \
                               velmor_detail::itemFactory<Class>());                                \
        static const bool described = [] {                                                          \
            TClassBuilder<Class> b(meta);                                                           \
            velmorDescribe_##Class(b);                                                              \
            return true;                                                                            \
        }();                                                                                        \
        (void)described;                                                                            \
        return &meta;                                                                               \
    }                                                                                               \
    static const TClassRegistration velmorRegistration_##Class(Class::StaticClass());               \
    static void velmorDescribe_##Class([[maybe_unused]] TClassBuilder<Class>& builder)
