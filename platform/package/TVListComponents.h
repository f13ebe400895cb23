#pragma once
// A list of components. An entry whose component is freed becomes empty (nullptr) and keeps
// its place, so indexes stay valid and nothing points to a freed component.
#include "vcl/ClassRegistry.h"
#include "vcl/TComponent.h"

#include <vector>

class TVListComponents : public TComponent {
    VELMOR_CLASS(TVListComponents, TComponent)
    explicit TVListComponents(TComponent* owner = nullptr);
    ~TVListComponents() override;

    int Count() const { return int(m_items.size()); }
    // Appends component (nullptr: an empty entry); returns its index.
    int Add(TComponent* component);
    // EListError "List index out of bounds (%d)" outside the list.
    TComponent* Items(int index) const;
    void SetItems(int index, TComponent* component);
    int IndexOf(const TComponent* component) const;
    void Delete(int index);
    void Clear();

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void check(int index) const;
    void release(TComponent* component);

    std::vector<TComponent*> m_items;
};

// The process's list of run-time components: the base window creates it at its creation and
// frees it at its destruction (nullptr in between windows). Shared by the host and the module.
extern TVListComponents* gRntmComps;
