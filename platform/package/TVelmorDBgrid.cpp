/*
 * Paints a data grid's cells in two alternating row colours with a separate colour for the focused
 * cell, and reports clicks on column headings. The constructor hands painting to a delegate that
 * asks CellColor for the background of a cell as it draws it, so the colour setters just store a
 * value and request a repaint. SetOptionsEx keeps the two title options in this class and passes
 * the rest to the base grid; titleClicked consults them when a heading is clicked.
 */
#include "package/TVelmorDBgrid.h"

#include "data/TColumn.h"
#include "data/TDBGridColumns.h"
#include "rtl/Exception.h"
#include "rtl/Variant.h"
#include "vcl/Graphics.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <optional>

namespace {

// The number beside each name is its bit position in the set: dgTitleClick is 13 here and 1u << 13
// in the header, and the two must agree.
const TEnumInfo kOptions{QStringLiteral("TDBGridOptions"),
                         {{QStringLiteral("dgEditing"), 0}, {QStringLiteral("dgAlwaysShowEditor"), 1},
                          {QStringLiteral("dgTitles"), 2}, {QStringLiteral("dgIndicator"), 3},
                          {QStringLiteral("dgColumnResize"), 4}, {QStringLiteral("dgColLines"), 5},
                          {QStringLiteral("dgRowLines"), 6}, {QStringLiteral("dgTabs"), 7},
                          {QStringLiteral("dgRowSelect"), 8}, {QStringLiteral("dgAlwaysShowSelection"), 9},
                          {QStringLiteral("dgConfirmDelete"), 10}, {QStringLiteral("dgCancelOnExit"), 11},
                          {QStringLiteral("dgMultiSelect"), 12}, {QStringLiteral("dgTitleClick"), 13},
                          {QStringLiteral("dgTitleHotTrack"), 14}}};

// The bits held in m_extraOptions; SetOptionsEx strips them before calling the base grid's
// SetOptions.
constexpr TDBGridOptions kExtraMask = dgTitleClick | dgTitleHotTrack;

// Paints every cell with the grid's colour for it, then the text over it.
class RowColorDelegate : public QStyledItemDelegate {
public:
    RowColorDelegate(TVelmorDBgrid* grid, QObject* parent) : QStyledItemDelegate(parent), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QColor back = ColorToQColor(m_grid->CellColor(index.row(), index.column()));
        painter->fillRect(option.rect, back);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The selected and focus states and the background brush are removed so that the style
        // does not paint its own highlight over the colour just filled in.
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        opt.backgroundBrush = Qt::NoBrush;
        // Text contrasts with the fill: the default row B colour, 0x00F0F0F0, has a lightness of
        // about 0.94 and gets black text, while a fill below 0.5 gets white.
        const QColor text = back.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
        opt.palette.setColor(QPalette::Text, text);
        opt.palette.setColor(QPalette::HighlightedText, text);
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
    }

private:
    TVelmorDBgrid* m_grid;
};

} // namespace

VELMOR_REGISTER_CLASS(TVelmorDBgrid, c)
{
    c.Integer("ColorFilaA", &TVelmorDBgrid::ColorFilaA, &TVelmorDBgrid::SetColorFilaA, ColorIdents());
    c.Integer("ColorFilaB", &TVelmorDBgrid::ColorFilaB, &TVelmorDBgrid::SetColorFilaB, ColorIdents());
    c.Integer("ColorFoco", &TVelmorDBgrid::ColorFoco, &TVelmorDBgrid::SetColorFoco, ColorIdents());
    c.Set("Options", &TVelmorDBgrid::OptionsEx, &TVelmorDBgrid::SetOptionsEx, kOptions);
    c.Property("OnTitleClick", nullptr, [](TVelmorDBgrid& g, TDBGridClickEvent e) { g.OnTitleClick = std::move(e); });
}

TVelmorDBgrid::TVelmorDBgrid(TComponent* owner) : TDBGrid(owner)
{
    // The view does not take ownership of a delegate set on it, so the delegate is made the view's
    // child and is deleted with it.
    View()->setItemDelegate(new RowColorDelegate(this, View()));
    QObject::connect(View()->horizontalHeader(), &QHeaderView::sectionClicked, View(),
                     [this](int section) { titleClicked(section); });
}

TVelmorDBgrid::~TVelmorDBgrid() = default;

void TVelmorDBgrid::changed()
{
    View()->viewport()->update();
}

void TVelmorDBgrid::SetColorFilaA(TColor c)
{
    m_filaA = c;
    changed();
}

void TVelmorDBgrid::SetColorFilaB(TColor c)
{
    m_filaB = c;
    changed();
}

void TVelmorDBgrid::SetColorFoco(TColor c)
{
    m_foco = c;
    changed();
}

// Checks and conversions come before the first assignment, so a failed call leaves the colours as
// they were. Kind is trimmed and upper-cased: " g " with a null colour sets all three defaults,
// while "A" with 255 changes m_filaA alone.
void TVelmorDBgrid::EstablecerColores(bool switchOff, const QString& kind, const Variant& color)
{
    const QString k = kind.trimmed().toUpper();
    if (k != QLatin1String("F") && k != QLatin1String("A") && k != QLatin1String("B") && k != QLatin1String("G"))
        throw EConvertError(QStringLiteral("Tipo de color desconocido: '%1'").arg(kind));
    // Handled before the colour is converted, so an unusable colour raises nothing when switching
    // off.
    if (switchOff) {
        m_activos = false;
        m_filaA = m_filaB = Color() == clDefault ? clWindow : Color();
        m_foco = clHighlight;
        changed();
        return;
    }
    std::optional<TColor> c;
    if (!color.IsEmptyOrNull()) {
        try {
            c = TColor(color.ToInt64());
        } catch (const Exception&) {
            throw EConvertError(QStringLiteral("'%1' no es un color válido").arg(color.ToString()));
        }
    }
    m_activos = true;
    if (k == QLatin1String("F") || k == QLatin1String("G"))
        m_foco = c.value_or(DefaultColorFoco);
    if (k == QLatin1String("A") || k == QLatin1String("G"))
        m_filaA = c.value_or(DefaultColorFilaA);
    if (k == QLatin1String("B") || k == QLatin1String("G"))
        m_filaB = c.value_or(DefaultColorFilaB);
    changed();
}

// Focus takes precedence over the row colour; otherwise rows 0 and 2 get m_filaA and row 1 gets
// m_filaB. m_activos is not consulted, because switching off works by replacing the colours
// themselves.
TColor TVelmorDBgrid::CellColor(int row, int column) const
{
    const QModelIndex current = View()->currentIndex();
    if (current.isValid() && current.row() == row && current.column() == column)
        return m_foco;
    return row % 2 == 0 ? m_filaA : m_filaB;
}

TDBGridOptions TVelmorDBgrid::OptionsEx() const
{
    return Options() | m_extraOptions;
}

// Splits the set in two: dgEditing | dgTitleClick (0x2001) stores 0x2000 here and passes 0x0001 to
// the base.
void TVelmorDBgrid::SetOptionsEx(TDBGridOptions options)
{
    m_extraOptions = options & kExtraMask;
    SetOptions(options & ~kExtraMask);
    QHeaderView* header = View()->horizontalHeader();
    // A header emits sectionClicked only while its sections are clickable. Whether a click has any
    // effect is decided by the dgTitleClick test in titleClicked.
    header->setSectionsClickable(true);
    header->setAttribute(Qt::WA_Hover, (m_extraOptions & dgTitleHotTrack) != 0);
}

void TVelmorDBgrid::titleClicked(int section)
{
    if (!(m_extraOptions & dgTitleClick) || !OnTitleClick)
        return;
    TColumn* column = nullptr;
    int shown = -1;
    // Sections are matched against visible columns: with the second of three columns hidden,
    // section 1 is the third column. If nothing matches, the handler receives nullptr.
    for (int i = 0; i < Columns()->Count(); ++i) {
        if (Columns()->Items(i)->Visible() && ++shown == section) {
            column = Columns()->Items(i);
            break;
        }
    }
    // A copy is called, so a handler that reassigns OnTitleClick does not destroy the function
    // while it runs.
    const TDBGridClickEvent handler = OnTitleClick;
    RunGuarded([&handler, column](TComponent*) { handler(column); });
}
