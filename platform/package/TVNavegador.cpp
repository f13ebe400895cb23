/*
 * Builds a row of buttons and turns each click into a call on the dataset behind the data source.
 * The constructor creates the buttons in TNavigateBtn order, and captions, names, hints and
 * positions are all matched to them by that index. BtnClick looks the dataset up afresh at each
 * click, so the data source may change dataset at any time. The data source is borrowed, and free
 * notifications clear the pointer when it is destroyed.
 */
#include "package/TVNavegador.h"

#include "data/TDataSet.h"
#include "data/TDataSource.h"
#include "vcl/Dialogs.h"

const std::array<QString, NavButtonCount> BtnHintOpcion = {
    QStringLiteral("Primer registro"),    QStringLiteral("Registro anterior"), QStringLiteral("Registro siguiente"),
    QStringLiteral("Último registro"),    QStringLiteral("Insertar registro"), QStringLiteral("Borrar registro"),
    QStringLiteral("Editar registro"),    QStringLiteral("Grabar cambios"),    QStringLiteral("Cancelar cambios"),
    QStringLiteral("Refrescar datos"),    QStringLiteral("Página anterior"),   QStringLiteral("Página siguiente"),
};

VELMOR_REGISTER_CLASS(TVNavegador, c)
{
    c.Property("DataSource", &TVNavegador::DataSource, &TVNavegador::SetDataSource);
    c.Property("Hints", &TVNavegador::Hints, &TVNavegador::SetHints);
    c.Property("PageSize", &TVNavegador::PageSize, &TVNavegador::SetPageSize);
    c.Property("ConfirmDelete", &TVNavegador::ConfirmDelete, &TVNavegador::SetConfirmDelete);
}

namespace {
const char* const kCaptions[NavButtonCount] = {"|<", "<", ">", ">|", "+", "-", "^", "\u2713", "x", "\u21bb", "<<", ">>"};
const char* const kNames[NavButtonCount] = {"BtnFirst", "BtnPrior", "BtnNext", "BtnLast", "BtnInsert", "BtnDelete",
                                            "BtnEdit", "BtnPost", "BtnCancel", "BtnRefresh", "BtnPriorPage",
                                            "BtnNextPage"};
} // namespace

TVNavegador::TVNavegador(TComponent* owner) : TWinControl(owner)
{
    for (int i = 0; i < NavButtonCount; ++i) {
        auto* b = new TNavButton(this);
        b->SetName(QString::fromLatin1(kNames[i]));
        b->SetIndex(TNavigateBtn(i));
        b->SetCaption(QString::fromUtf8(kCaptions[i]));
        b->SetParent(this);
        b->SetShowHint(true);
        // Captures i by value, because the loop variable is gone by the time a click arrives.
        b->OnClick = [this, i](TComponent*) { BtnClick(TNavigateBtn(i)); };
        m_buttons[std::size_t(i)] = b;
    }
    // Comes after the loop so the buttons exist when the new bounds are laid out; 300 pixels give
    // each button 25.
    SetBounds(0, 0, 12 * 25, 25);
}

TVNavegador::~TVNavegador()
{
    if (m_dataSource)
        m_dataSource->RemoveFreeNotification(this);
}

void TVNavegador::SetDataSource(TDataSource* source)
{
    // Withdraws from the old source before registering with the new one, so setting the same
    // source again ends up registered.
    if (m_dataSource)
        m_dataSource->RemoveFreeNotification(this);
    m_dataSource = source;
    if (source)
        source->FreeNotification(this);
}

void TVNavegador::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_dataSource)
        m_dataSource = nullptr;
}

void TVNavegador::SetHints(const QStringList& hints)
{
    m_hints = hints;
    applyHints();
}

void TVNavegador::AgregarHint(const QString& hint)
{
    m_hints << hint;
    applyHints();
}

void TVNavegador::applyHints()
{
    // Buttons beyond the list get an empty hint and surplus hints are ignored: with three hints,
    // buttons 0 to 2 show them and 3 to 11 are cleared.
    for (int i = 0; i < NavButtonCount; ++i)
        m_buttons[std::size_t(i)]->SetHint(i < m_hints.size() ? m_hints[i] : QString());
}

void TVNavegador::BoundsChanged()
{
    TWinControl::BoundsChanged();
    layout();
}

void TVNavegador::layout()
{
    // The array starts out null, so a bounds change before the buttons exist does nothing.
    if (!m_buttons[0])
        return;
    // Integer division leaves a remainder at the right edge: 310 pixels give 25 each and 10
    // unused. Below 12 pixels the minimum of 1 applies.
    const int w = std::max(1, Width() / NavButtonCount);
    for (int i = 0; i < NavButtonCount; ++i)
        m_buttons[std::size_t(i)]->SetBounds(i * w, 0, w, Height());
}

void TVNavegador::BtnClick(TNavigateBtn which)
{
    TDataSet* ds = m_dataSource ? m_dataSource->DataSet() : nullptr;
    if (!ds)
        return;
    switch (which) {
    case TNavigateBtn::nbFirst: ds->First(); break;
    case TNavigateBtn::nbPrior: ds->Prior(); break;
    case TNavigateBtn::nbNext: ds->Next(); break;
    case TNavigateBtn::nbLast: ds->Last(); break;
    case TNavigateBtn::nbInsert: ds->Insert(); break;
    case TNavigateBtn::nbDelete:
        if (!m_confirmDelete || MessageDlg(QStringLiteral("¿Borrar el registro?"), TMsgDlgType::mtConfirmation, mbOKCancel) == mrOk)
            ds->Delete();
        break;
    case TNavigateBtn::nbEdit: ds->Edit(); break;
    case TNavigateBtn::nbPost: ds->Post(); break;
    case TNavigateBtn::nbCancel: ds->Cancel(); break;
    case TNavigateBtn::nbRefresh: {
        // Read before Close and restored only if the reopened dataset still has that many records:
        // from record 8 with 5 left, the position stays where Open put it.
        const int recNo = ds->RecNo();
        ds->Close();
        ds->Open();
        if (recNo > 0 && recNo <= ds->RecordCount())
            ds->SetRecNo(recNo);
        break;
    }
    // SetPageSize keeps the size at 1 or more, so the negated value always moves back.
    case TNavigateBtn::nbPriorPage: ds->MoveBy(-m_pageSize); break;
    case TNavigateBtn::nbNextPage: ds->MoveBy(m_pageSize); break;
    }
}
