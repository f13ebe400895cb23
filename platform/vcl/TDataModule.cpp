/*
 * Registers the module's resource properties and runs its two lifetime events, each at most once
 * per object. AfterCreation fires OnCreate; DoDestroy fires OnDestroy and is reached from
 * BeforeDestruction or, failing that, from the destructor.
 */
#include "vcl/TDataModule.h"

#include "vcl/CreationOrder_p.h"
#include "vcl/TApplication.h"

VELMOR_REGISTER_CLASS(TDataModule, c)
{
    c.Property("Left", &TDataModule::Left, &TDataModule::SetLeft);
    c.Property("Top", &TDataModule::Top, &TDataModule::SetTop);
    c.Property("Width", &TDataModule::Width, &TDataModule::SetWidth);
    c.Property("Height", &TDataModule::Height, &TDataModule::SetHeight);
    // These two names share the storage of Left and Top, so the one set last wins.
    c.Property("HorizontalOffset", &TDataModule::Left, &TDataModule::SetLeft);
    c.Property("VerticalOffset", &TDataModule::Top, &TDataModule::SetTop);
    c.Property("OldCreateOrder", &TDataModule::OldCreateOrder, &TDataModule::SetOldCreateOrder);
    c.Property("OnCreate", nullptr, [](TDataModule& d, TNotifyEvent h) { d.OnCreate = std::move(h); });
    c.Property("OnDestroy", nullptr, [](TDataModule& d, TNotifyEvent h) { d.OnDestroy = std::move(h); });
}

TDataModule::TDataModule(TComponent* owner) : TComponent(owner)
{
}

TDataModule::~TDataModule()
{
    DoDestroy();
}

void TDataModule::SetOldCreateOrder(bool v)
{
    vcl_detail::CheckOldCreateOrder(v);
}

void TDataModule::AfterCreation()
{
    if (m_created)
        return;
    m_created = true;
    Application()->RunHandler(this, OnCreate);
}

void TDataModule::DoDestroy()
{
    if (m_destroyed)
        return;
    // Set before the handler runs, so a handler that leads back here does not start OnDestroy
    // again.
    m_destroyed = true;
    Application()->RunHandler(this, OnDestroy);
}
