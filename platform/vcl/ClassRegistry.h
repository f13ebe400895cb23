#pragma once
// Metaclasses, their typed properties and published methods, and the process-wide registry of
// classes by name. Resources (vcl/ResourceLoader.h) create components and set properties only
// through what is declared here; anything not declared is a load error.
//
// Declaring a class (header):
//     class TMyPanel : public TComponent {
//         VELMOR_CLASS(TMyPanel, TComponent)
//         explicit TMyPanel(TComponent* owner);      // the factory uses this constructor
//         int Width() const;       void SetWidth(int);
//         TAlign Align() const;    void SetAlign(TAlign);
//         TFont* Font() const;                        // a sub-object (TPersistent), owned by us
//         const TNotifyEvent& OnClick() const;  void SetOnClick(TNotifyEvent);
//         void BtnClick(TComponent* Sender);         // a published method
//     };
// Registering it (.cpp; runs when the library loads, undone when it unloads):
//     VELMOR_REGISTER_CLASS(TMyPanel, c)
//     {
//         c.Property("Width", &TMyPanel::Width, &TMyPanel::SetWidth);     // type from the setter
//         c.Enum("Align", &TMyPanel::Align, &TMyPanel::SetAlign, kAlignNames);
//         c.Object("Font", &TMyPanel::Font);                              // `Font.Style = [..]`
//         c.Property("OnClick", &TMyPanel::OnClick, &TMyPanel::SetOnClick); // an event
//         c.Method("BtnClick", &TMyPanel::BtnClick);
//     }
// Value types a plain Property deduces from the setter's argument: bool, any integer, float or
// double, QString, QStringList (string lists), QByteArray (binary `{ hex }`), a pointer to a
// component class (a reference, resolved after the whole resource is read) and
// std::function<void(Args...)> (an event). Enumerations, sets and integers named by identifiers
// (colours, cursors) take a table. Getters may be nullptr; setters may be member functions or
// callables taking (C&, value), getters (const C&).
//
// Other event types are plain aliases, declared beside the class that fires them:
//     using TKeyPressEvent = std::function<void(TComponent* Sender, QChar& Key)>;
//
// Events bind to the published method of the same name of the resource's root, looked up from
// the root's actual class upward: the first class that registers the name wins, so a derived
// form that replaces a handler registers its own method under the same name (and may call
// `inherited::Name(Sender)`). The method's parameter list must equal the event's exactly
// (void(TComponent*) fits TNotifyEvent, not a key-press event of void(TComponent*, QChar&)).
//
// Class names are process-wide: a second class registered under a name already taken (in any
// letter case) aborts at start-up with a message, so test classes need names of their own.
//
// The pieces: TMetaClass (with TPropInfo, TMethodInfo, TEnumInfo, TIdentMap), the registry
// functions beside it, TClassRegistration, and TClassBuilder with VELMOR_REGISTER_CLASS.
#include "vcl/TClassBuilder.h"
