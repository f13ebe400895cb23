#pragma once
// Creating components from resources.
//
// The protocol (what a form, data module or report template goes through):
//  1. CreateFromResource<T>(owner) constructs T with its owner, then calls
//     InitInheritedComponent(instance, TComponent::StaticClass()). If anything fails the
//     half-made instance is freed and the error goes on; nothing is left in the owner.
//  2. InitInheritedComponent applies, onto the one instance, the form resource (vcl/ResourceStore.h,
//     "<class name>.dfm") of every class of its chain below rootAncestor, ancestor first: the base
//     form's resource, then the derived form's `inherited` one, which changes what the base made
//     and adds to it. A resource's root header must name the class it belongs to.
//  3. While a resource is read, every component it touches is in the csLoading state:
//       - `object Name: TClass` creates TClass by its registered name with the instance as owner,
//         names it, then calls SetParentComponent(the component whose block encloses it) — the
//         hook controls use to take their parent window — and only then sets its properties;
//       - `inherited Name: TClass` finds the component the ancestor made (same name, same class);
//       - an index, `inherited Name: TClass [n]` (or `object … [n]`), is the component's position,
//         from 0, in the order the resources applied so far created the root's components (the
//         ancestor's creation order; a new component takes the next one). It is checked, never
//         acted on: a different position asks for a reorder, which is a load error, and the
//         root itself takes no index;
//       - properties are set in the order written, through the typed setters of
//         vcl/ClassRegistry.h, dotted paths through sub-objects (`Font.Style`); a 32-bit integer
//         may be given as a hex bit pattern ($FF00000F); a string list is
//         written `Items = ( … )` or, as the platform does, `Items.Strings = ( … )`;
//         collections `Columns = < item … end >` are cleared and refilled;
//       - `OnClick = BtnClick` binds the published method of that name of the instance (the
//         resource root), found from its actual class upward; the signatures must be equal;
//       - component references (`DataSource = DtsFrm`, `DataSet = DtmNmTovex.QryNmMovto`) are
//         collected and resolved after the last resource was applied, so a later resource's
//         value wins: a plain name among the instance's components (not found: an error), a
//         dotted one inside a root of that name loaded in the current load group (below).
//       - a dotted reference whose root is not loaded yet (`RemoteServer =
//         FrmNmTovex.DCOMCnction` in a data module created before its window) is kept pending:
//         the property stays nil until a root of that name registers, which binds it. Until
//         then the component's use fails with the reference's place (CheckPendingReferences
//         with the component, which SClientDataSet calls before it asks its server), and so
//         does the explicit check below. A pending reference goes with its component.
//  4. Loaded() is then called once on every component read (in the order they were first
//     read), the instance last, and the instance becomes findable by FindGlobalComponent;
//     registering binds the references that waited for it.
//
// Load groups. The roots that one load of a module creates (CrearFormas: data modules, then the
// window, then the rest) name one another by their resource names. CheckPendingReferences()
// closes the current group: a dotted reference made afterwards looks only among roots loaded
// since, newest first, and matches a root by its resource name even when a second instance was
// renamed Name_1. So when a module is loaded a second time while the first set still exists,
// the new data module waits for, and binds to, the new window's connection, never the first
// window's; the new layouts bind to the new data module.
// Every binding error raises EReadError "<component path> (<line>:<column>): <what>", e.g.
// "frmFormaReporte.PnlStatus.PnlHint.Font.Style (12:5): Property Style does not exist in TFont";
// syntax errors raise EParserError (vcl/ResourceParser.h). `inline` frames are not supported.
// TForm::Create<T> (vclwidgets) is built on CreateFromResource and adds OnCreate and showing.
#include "rtl/Exception.h"
#include "vcl/ResourceTree.h"
#include "vcl/TComponent.h"

#include <QString>

#include <memory>
#include <vector>

class TMetaClass;

// Returns whether any class of the chain had a resource.
bool InitInheritedComponent(TComponent* instance, const TMetaClass* rootAncestor);

// Applies one parsed resource onto instance with the whole protocol above (fix-ups, Loaded);
// for templates and tests.
void ReadComponentResource(TComponent* instance, const TResourceObject& resource);
// Several resources, ancestor first, as one load.
void ReadComponentResources(TComponent* instance, const std::vector<const TResourceObject*>& resources);

// Raises EResNotFound "Resource <class name> not found" when no class between T and TComponent
// has a resource.
template <class T>
T* CreateFromResource(TComponent* owner)
{
    std::unique_ptr<T> instance(new T(owner));
    if (!InitInheritedComponent(instance.get(), TComponent::StaticClass()))
        throw EResNotFound(QStringLiteral("Resource %1 not found").arg(instance->ClassName()));
    return instance.release();
}

// The same for a class known by its metaclass (FindClass("TFrmNmTovex")).
TComponent* CreateComponentFromResource(const TMetaClass* metaClass, TComponent* owner);

// Loaded resource roots (forms, data modules) by name, without regard to case; a root leaves
// the list when it is freed. nullptr when none.
TComponent* FindGlobalComponent(const QString& name);
// The newest loaded root whose resource declares that name (a second instance renamed Name_1
// included); nullptr when none.
TComponent* FindLoadedRoot(const QString& resourceName);
void RegisterGlobalComponent(TComponent* root);
void UnregisterGlobalComponent(TComponent* root);

// The explicit check at the end of a module's creation (CrearFormas calls it once all its roots
// exist). Closes the current load group; then a reference still pending takes the newest loaded
// root of its name from an earlier group, if one exists. Raises EReadError
// "<component path> (<line>:<column>): Component <reference> not found" (or why the root's
// component does not fit) for the first reference that stays unresolved; it stays pending.
void CheckPendingReferences();
// The same for one component's pending references, without the fall-back: components call it
// before they use a reference property.
void CheckPendingReferences(const TComponent* holder);
// How many references wait, for tests and diagnostics.
int PendingReferenceCount();
