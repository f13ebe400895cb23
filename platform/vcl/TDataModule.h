#pragma once
// A non-visual container of components (datasets, connections, reports), made from its
// resource like a form.
#include "vcl/ClassRegistry.h"
#include "vcl/Controls.h"
#include "vcl/ResourceLoader.h"
#include "vcl/TComponent.h"

#include <type_traits>

class TDataModule : public TComponent {
    VELMOR_CLASS(TDataModule, TComponent)
    explicit TDataModule(TComponent* owner);
    ~TDataModule() override;

    // Creates T from its resources, then runs OnCreate inside the application's guard.
    template <class T> static T* Create(TComponent* owner)
    {
        static_assert(std::is_base_of_v<TDataModule, T>);
        T* module = CreateFromResource<T>(owner);
        module->AfterCreation();
        return module;
    }
    void AfterCreation();
    // Runs OnDestroy once (see TForm::BeforeDestruction).
    void BeforeDestruction() override { DoDestroy(); }
    void DoDestroy();

    // Where the designer showed it; kept for writing the resource back.
    int Left() const { return m_left; }
    void SetLeft(int v) { m_left = v; }
    int Top() const { return m_top; }
    void SetTop(int v) { m_top = v; }
    int Width() const { return m_width; }
    void SetWidth(int v) { m_width = v; }
    int Height() const { return m_height; }
    void SetHeight(int v) { m_height = v; }

    // Only False: OnCreate and OnDestroy run on the whole module (vcl/CreationOrder_p.h).
    bool OldCreateOrder() const { return false; }
    void SetOldCreateOrder(bool v);

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

private:
    bool m_created = false;
    bool m_destroyed = false;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};

