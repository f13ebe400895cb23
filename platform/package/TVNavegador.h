#pragma once
// The dataset navigator: twelve TNavButton children in a row (first, prior, next, last,
// insert, delete, edit, post, cancel, refresh, page back, page forward) acting on the data
// source's dataset. Hints holds the buttons' hints by position; it starts empty, and the
// window that dresses the navigator fills it from BtnHintOpcion.
#include "package/TNavButton.h"
#include "vcl/TWinControl.h"

#include <QStringList>
#include <array>

class TDataSource;

// The package's default hints of the twelve buttons, in button order.
extern const std::array<QString, NavButtonCount> BtnHintOpcion;

class TVNavegador : public TWinControl {
    VELMOR_CLASS(TVNavegador, TWinControl)
    explicit TVNavegador(TComponent* owner);
    ~TVNavegador() override;

    TDataSource* DataSource() const { return m_dataSource; }
    void SetDataSource(TDataSource* source);

    const QStringList& Hints() const { return m_hints; }
    void SetHints(const QStringList& hints);
    void AgregarHint(const QString& hint);

    // Records a page button moves (default 10).
    int PageSize() const { return m_pageSize; }
    void SetPageSize(int n) { m_pageSize = n > 0 ? n : 1; }
    // Ask before deleting (default on).
    bool ConfirmDelete() const { return m_confirmDelete; }
    void SetConfirmDelete(bool v) { m_confirmDelete = v; }

    TNavButton* Boton(TNavigateBtn which) const { return m_buttons[std::size_t(which)]; }
    // What a click of that button does; raises the dataset's errors (no dataset: nothing).
    void BtnClick(TNavigateBtn which);

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void BoundsChanged() override;

private:
    void applyHints();
    void layout();

    TDataSource* m_dataSource = nullptr;
    QStringList m_hints;
    int m_pageSize = 10;
    bool m_confirmDelete = true;
    std::array<TNavButton*, NavButtonCount> m_buttons{};
};
