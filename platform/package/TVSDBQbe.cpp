/*
 * Lets the user filter and sort a client dataset by rewriting its SQL. SetDataset remembers the
 * command text as the base; conditions and orders are checked against the dataset's fields and
 * stored; Sentencia joins base, company filter, conditions and orders into one statement; Ejecutar
 * and Vquery write it to the dataset and reopen it. Each run starts from the remembered base, so
 * filters do not pile up. A click opens QbeDialog, which edits copies, hands them back through
 * EstablecerSeleccion when accepted, and is followed by Ejecutar.
 */
#include "package/TVSDBQbe.h"

#include "data/TField.h"
#include "package/PackageErrors.h"
#include "package/QbeSql_p.h"
#include "remote/SClientDataSet.h"
#include "vcl/Dialogs.h"
#include "vcl/TApplication.h"
#include "vcl/TButton.h"
#include "vcl/TComboBox.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TLabel.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>

VELMOR_REGISTER_CLASS(TVSDBQbe, c)
{
    c.Property("CodigoEmpresa", &TVSDBQbe::CodigoEmpresa, &TVSDBQbe::SetCodigoEmpresa);
    c.Property("CampoEmpresa", &TVSDBQbe::CampoEmpresa, &TVSDBQbe::SetCampoEmpresa);
    c.Property("FormatoFecha", &TVSDBQbe::FormatoFecha, &TVSDBQbe::SetFormatoFecha);
    c.Property("SQLUpperCase", &TVSDBQbe::SQLUpperCase, &TVSDBQbe::SetSQLUpperCase);
}

QString QbeOperadorTexto(TQbeOperador op)
{
    switch (op) {
    case TQbeOperador::Igual: return QStringLiteral("Igual a");
    case TQbeOperador::Diferente: return QStringLiteral("Diferente de");
    case TQbeOperador::Mayor: return QStringLiteral("Mayor que");
    case TQbeOperador::Menor: return QStringLiteral("Menor que");
    case TQbeOperador::Entre: return QStringLiteral("Entre");
    case TQbeOperador::ComienzaCon: return QStringLiteral("Comienza con");
    case TQbeOperador::Contiene: return QStringLiteral("Contiene");
    case TQbeOperador::Vacio: return QStringLiteral("Vacío");
    }
    // Reached only by a value outside the enumeration, which gets an empty text.
    return QString();
}

namespace {

// The audit columns are recognised by name, ignoring case; CamposSeleccionables hides them unless
// m_tipoA is set.
bool esCampoAuditoria(const QString& name)
{
    return name.compare(QLatin1String("act_usua"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("act_hora"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("act_esta"), Qt::CaseInsensitive) == 0;
}

// What a condition needs to know about its field: the type for building the SQL and the label for
// error messages.
struct CampoInfo {
    TFieldType type;
    QString label;
};

} // namespace

TVSDBQbe::TVSDBQbe(TComponent* owner) : TBitBtn(owner)
{
    SetCaption(QStringLiteral("&Selección"));
}

TVSDBQbe::~TVSDBQbe()
{
    if (m_dataset)
        m_dataset->RemoveFreeNotification(this);
}

void TVSDBQbe::SetDataset(SClientDataSet* ds)
{
    if (m_dataset)
        m_dataset->RemoveFreeNotification(this);
    m_dataset = ds;
    // The base is read once, here, so the dataset must hold its unfiltered statement at this
    // moment. After its command text is changed elsewhere, SetDataset has to be called again, or
    // the next run writes the old base back.
    m_base.clear();
    if (ds) {
        ds->FreeNotification(this);
        m_base = ds->CommandText();
    }
}

void TVSDBQbe::Notification(TComponent* component, TOperation operation)
{
    TBitBtn::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_dataset) {
        m_dataset = nullptr;
        // The base belongs to the dataset that is going away, so both are dropped together.
        m_base.clear();
    }
}

void TVSDBQbe::Inicializar(bool tipoA)
{
    // Starts a new selection on the same dataset: conditions and orders go, while the dataset, its
    // base and the company filter stay.
    m_tipoA = tipoA;
    m_condiciones.clear();
    m_ordenes.clear();
}

QString TVSDBQbe::nombreCampo(const QString& name) const
{
    const QString n = qbesql::Identificador(name);
    return m_upperCase ? n.toUpper() : n;
}

static CampoInfo campoDe(SClientDataSet* ds, const QString& name)
{
    if (!ds)
        throw EQbeError(QStringLiteral("La selección no tiene un conjunto de datos asignado"));
    // Field objects are tried first because they carry the display label and the kind. Calculated
    // or lookup fields are refused, since the server's table has no such column to compare.
    // Without a field object, the field definition supplies the type and its name serves as the
    // label.
    if (TField* f = ds->FindField(name)) {
        if (f->FieldKind() != fkData)
            throw EQbeError(QStringLiteral("El campo %1 no se puede consultar: no es un campo de la tabla").arg(f->DisplayLabel()));
        return {f->DataType(), f->DisplayLabel()};
    }
    if (const TFieldDef* def = ds->FieldDefs().Find(name))
        return {def->DataType, def->Name};
    throw EQbeError(QStringLiteral("El campo %1 no existe en la consulta").arg(name));
}

QString TVSDBQbe::CondicionSql(const TQbeCondicion& condicion) const
{
    const CampoInfo info = campoDe(m_dataset, condicion.Campo);
    return qbesql::Condicion(nombreCampo(condicion.Campo), info.type, condicion, info.label, m_formatoFecha);
}

void TVSDBQbe::AgregarCondicion(const TQbeCondicion& condicion)
{
    // Called for its exceptions alone: a condition that cannot be turned into SQL is rejected
    // before it is stored. The text is discarded because Sentencia builds it again with the
    // settings of that time.
    CondicionSql(condicion);
    m_condiciones.push_back(condicion);
}

void TVSDBQbe::AgregarOrden(const TQbeOrden& orden)
{
    // These two calls check that the field exists and that its name is usable; their results are
    // not needed.
    campoDe(m_dataset, orden.Campo);
    nombreCampo(orden.Campo);
    m_ordenes.push_back(orden);
}

void TVSDBQbe::EstablecerSeleccion(const std::vector<TQbeCondicion>& condiciones, const std::vector<TQbeOrden>& ordenes)
{
    // Everything is checked before anything is assigned, so one bad condition or order leaves the
    // previous selection whole.
    for (const TQbeCondicion& c : condiciones)
        CondicionSql(c);
    for (const TQbeOrden& o : ordenes) {
        campoDe(m_dataset, o.Campo);
        nombreCampo(o.Campo);
    }
    m_condiciones = condiciones;
    m_ordenes = ordenes;
}

// Throws EQbeError if the company code or a condition is invalid. The new clauses go at the end of
// the base, so the base must not finish with its own ORDER BY or GROUP BY. extra is attached
// without a separator and must bring its own leading space and AND: with no filters and a base
// without WHERE, " AND X = 1" gives "WHERE 1=1 AND X = 1".
QString TVSDBQbe::Sentencia(const QString& extra) const
{
    QString base = m_base;
    while (!base.isEmpty() && base.back().isSpace())
        base.chop(1);

    QStringList parts;
    if (!m_codigoEmpresa.trimmed().isEmpty()) {
        // At most nine digits keep the conversion from overflowing. The number is written back
        // from its value, not from the typed text, so "+007" ends up as 7.
        static const QRegularExpression code(QStringLiteral("^[+-]?[0-9]{1,9}$"));
        const QString c = m_codigoEmpresa.trimmed();
        if (!code.match(c).hasMatch())
            throw EQbeError(QStringLiteral("El código de empresa '%1' no es válido").arg(m_codigoEmpresa));
        parts << nombreCampo(m_campoEmpresa) + QStringLiteral(" = ") + QString::number(c.toLongLong());
    }
    // Built anew on each call, so a changed date format or upper-case setting also applies to
    // conditions stored earlier.
    for (const TQbeCondicion& c : m_condiciones)
        parts << CondicionSql(c);
    // An empty selection still ends in a WHERE clause, so appended conditions stay valid.
    const QString where = parts.isEmpty() ? QStringLiteral("1=1") : parts.join(QStringLiteral(" AND "));

    QString sql = base + (qbesql::TieneWhere(base) ? QStringLiteral("\r\nAND ") : QStringLiteral("\r\nWHERE ")) + where + extra;
    // Added after extra, because ORDER BY has to follow every condition; the stored order of the
    // entries is the sort precedence.
    if (!m_ordenes.empty()) {
        QStringList order;
        for (const TQbeOrden& o : m_ordenes)
            order << nombreCampo(o.Campo) + (o.Descendente ? QStringLiteral(" DESC") : QString());
        sql += QStringLiteral("\r\nORDER BY ") + order.join(QStringLiteral(", "));
    }
    return sql;
}

void TVSDBQbe::escribirYAbrir(const QString& sql)
{
    if (!m_dataset)
        throw EQbeError(QStringLiteral("La selección no tiene un conjunto de datos asignado"));
    // Closed first, because the new text takes effect on opening. If Open fails, the dataset
    // already carries the new statement.
    m_dataset->Close();
    m_dataset->SetCommandText(sql);
    m_dataset->Open();
}

void TVSDBQbe::Ejecutar()
{
    // The statement is built before the dataset is touched, so an invalid selection throws while
    // the current data is still open.
    escribirYAbrir(Sentencia());
}

void TVSDBQbe::Vquery(const QString& extra)
{
    escribirYAbrir(Sentencia(extra));
}

// The pointers belong to the dataset and are valid only while its fields exist. Without a dataset
// the list is empty.
std::vector<TField*> TVSDBQbe::CamposSeleccionables() const
{
    std::vector<TField*> out;
    if (!m_dataset)
        return out;
    for (TField* f : m_dataset->Fields()) {
        if (f->FieldKind() != fkData || qbesql::ClaseDe(f->DataType()) == qbesql::TClase::Otra)
            continue;
        if (!m_tipoA && esCampoAuditoria(f->FieldName()))
            continue;
        out.push_back(f);
    }
    return out;
}

namespace {

// The selection dialog. It edits copies of the conditions and orders; only an accepted
// dialog hands them to the button.
class QbeDialog {
public:
    explicit QbeDialog(TVSDBQbe& qbe);
    bool Run();

private:
    // The form owns the new control, so the returned pointer must not be deleted and is valid as
    // long as m_form.
    template <class T> T* make(const char* name, int left, int top, int width, int height)
    {
        T* c = new T(m_form.get());
        c->SetName(QString::fromLatin1(name));
        c->SetParent(m_form.get());
        c->SetBounds(left, top, width, height);
        return c;
    }
    TLabel* label(const QString& text, int left, int top)
    {
        auto* l = new TLabel(m_form.get());
        l->SetParent(m_form.get());
        l->SetBounds(left, top, 120, 14);
        l->SetCaption(text);
        return l;
    }
    bool agregar();
    bool agregarPendiente();
    void quitar();
    void agregarOrden();
    void quitarOrden();
    void aceptar();
    void refrescar();
    QString etiqueta(const QString& fieldName) const;

    TVSDBQbe& m_qbe;
    std::unique_ptr<TForm> m_form;
    // Both field combos list these fields in the same order, so a combo's item index is also an
    // index into this vector.
    std::vector<TField*> m_campos;
    std::vector<TQbeCondicion> m_condiciones;
    std::vector<TQbeOrden> m_ordenes;
    TComboBox* m_cmbCampo = nullptr;
    TComboBox* m_cmbCondicion = nullptr;
    TEdit* m_edtValor = nullptr;
    TEdit* m_edtValor2 = nullptr;
    TLabel* m_lblCondiciones = nullptr;
    TComboBox* m_cmbCampoOrden = nullptr;
    TComboBox* m_cmbDireccion = nullptr;
    TLabel* m_lblOrdenes = nullptr;
};

QbeDialog::QbeDialog(TVSDBQbe& qbe)
    : m_qbe(qbe), m_form(std::make_unique<TForm>(nullptr)), m_campos(qbe.CamposSeleccionables()),
      m_condiciones(qbe.Condiciones()), m_ordenes(qbe.Ordenes())
{
    TForm* f = m_form.get();
    f->SetName(QStringLiteral("FrmVSDBQbe"));
    f->SetCaption(QStringLiteral("Selección y ordenamientos"));
    f->SetBorderStyle(TFormBorderStyle::bsDialog);
    f->SetPosition(TPosition::poScreenCenter);
    f->SetClientWidth(520);
    f->SetClientHeight(330);

    QStringList labels;
    for (TField* c : m_campos)
        labels << c->DisplayLabel();
    QStringList ops;
    // Items follow the enumeration's order so that agregar can cast the item index back to an
    // operator. This needs Vacio to stay the last value and the values to run from 0 without gaps.
    for (int i = 0; i <= int(TQbeOperador::Vacio); ++i)
        ops << QbeOperadorTexto(TQbeOperador(i));

    label(QStringLiteral("Campo"), 8, 8);
    m_cmbCampo = make<TComboBox>("CmbCampo", 8, 24, 180, 21);
    m_cmbCampo->SetStyle(TComboBoxStyle::csDropDownList);
    m_cmbCampo->SetItems(labels);
    label(QStringLiteral("Condición"), 196, 8);
    m_cmbCondicion = make<TComboBox>("CmbCondicion", 196, 24, 110, 21);
    m_cmbCondicion->SetStyle(TComboBoxStyle::csDropDownList);
    m_cmbCondicion->SetItems(ops);
    label(QStringLiteral("Valor"), 314, 8);
    m_edtValor = make<TEdit>("EdtValor", 314, 24, 90, 21);
    label(QStringLiteral("Hasta (Entre)"), 412, 8);
    m_edtValor2 = make<TEdit>("EdtValor2", 412, 24, 90, 21);
    auto* add = make<TButton>("BtnAgregar", 8, 52, 90, 25);
    add->SetCaption(QStringLiteral("&Agregar"));
    add->OnClick = [this](TComponent*) { agregar(); };
    auto* del = make<TButton>("BtnQuitar", 104, 52, 90, 25);
    del->SetCaption(QStringLiteral("&Quitar"));
    del->OnClick = [this](TComponent*) { quitar(); };
    m_lblCondiciones = make<TLabel>("LblCondiciones", 8, 82, 500, 90);
    m_lblCondiciones->SetAutoSize(false);
    m_lblCondiciones->SetWordWrap(true);

    label(QStringLiteral("Ordenar por"), 8, 166 + 2);
    m_cmbCampoOrden = make<TComboBox>("CmbCampoOrden", 8, 184, 180, 21);
    m_cmbCampoOrden->SetStyle(TComboBoxStyle::csDropDownList);
    m_cmbCampoOrden->SetItems(labels);
    m_cmbDireccion = make<TComboBox>("CmbDireccion", 196, 184, 110, 21);
    m_cmbDireccion->SetStyle(TComboBoxStyle::csDropDownList);
    m_cmbDireccion->SetItems({QStringLiteral("Ascendente"), QStringLiteral("Descendente")});
    auto* addOrder = make<TButton>("BtnAgregarOrden", 314, 182, 90, 25);
    addOrder->SetCaption(QStringLiteral("Agregar &orden"));
    addOrder->OnClick = [this](TComponent*) { agregarOrden(); };
    auto* delOrder = make<TButton>("BtnQuitarOrden", 412, 182, 90, 25);
    delOrder->SetCaption(QStringLiteral("Quitar o&rden"));
    delOrder->OnClick = [this](TComponent*) { quitarOrden(); };
    m_lblOrdenes = make<TLabel>("LblOrdenes", 8, 212, 500, 60);
    m_lblOrdenes->SetAutoSize(false);
    m_lblOrdenes->SetWordWrap(true);

    auto* ok = make<TButton>("BtnAceptar", 340, 292, 82, 27);
    ok->SetCaption(QStringLiteral("&Aceptar"));
    ok->SetDefault(true);
    // No modal result is preset here, unlike the cancel button, because aceptar may refuse and
    // must then keep the dialog open.
    ok->OnClick = [this](TComponent*) { aceptar(); };
    auto* cancel = make<TButton>("BtnCancelar", 428, 292, 82, 27);
    cancel->SetCaption(QStringLiteral("&Cancelar"));
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);

    // With no selectable fields the combos stay without a selection, which agregar reports and
    // agregarOrden ignores.
    if (!m_campos.empty()) {
        m_cmbCampo->SetItemIndex(0);
        m_cmbCampoOrden->SetItemIndex(0);
    }
    m_cmbCondicion->SetItemIndex(0);
    m_cmbDireccion->SetItemIndex(0);
    // Shows the conditions and orders copied from the button, so an earlier selection can be
    // continued.
    refrescar();
}

QString QbeDialog::etiqueta(const QString& fieldName) const
{
    for (TField* c : m_campos)
        if (c->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c->DisplayLabel();
    // A stored condition may name a field that is not offered here, such as a hidden audit column;
    // it is then listed by its field name.
    return fieldName;
}

void QbeDialog::refrescar()
{
    QStringList lines;
    for (const TQbeCondicion& c : m_condiciones) {
        QString line = etiqueta(c.Campo) + QLatin1Char(' ') + QbeOperadorTexto(c.Operador);
        // The operator decides how many values are shown: none for Vacio, two for Entre, as in
        // "Total Entre 1 y 5", and one for the rest.
        if (c.Operador != TQbeOperador::Vacio)
            line += QLatin1Char(' ') + c.Valor;
        if (c.Operador == TQbeOperador::Entre)
            line += QStringLiteral(" y ") + c.Valor2;
        lines << line;
    }
    m_lblCondiciones->SetCaption(lines.join(QLatin1Char('\n')));
    lines.clear();
    for (const TQbeOrden& o : m_ordenes)
        lines << etiqueta(o.Campo) + (o.Descendente ? QStringLiteral(" (descendente)") : QStringLiteral(" (ascendente)"));
    m_lblOrdenes->SetCaption(lines.join(QLatin1Char('\n')));
}

bool QbeDialog::agregar()
{
    const int field = m_cmbCampo->ItemIndex();
    if (field < 0 || field >= int(m_campos.size())) {
        MessageDlg(QStringLiteral("Elija el campo de la condición"), TMsgDlgType::mtError, mbOK);
        return false;
    }
    TQbeCondicion c;
    c.Campo = m_campos[std::size_t(field)]->FieldName();
    // An index of -1, meaning nothing chosen, falls back to the first operator.
    c.Operador = TQbeOperador(std::max(0, m_cmbCondicion->ItemIndex()));
    c.Valor = m_edtValor->Text();
    c.Valor2 = m_edtValor2->Text();
    try {
        // Trial conversion to SQL, so a bad value is reported while the user can still correct it.
        // The boxes are cleared only after success, which keeps the rejected input in place.
        m_qbe.CondicionSql(c);
    } catch (const EQbeError& e) {
        MessageDlg(e.Message(), TMsgDlgType::mtError, mbOK);
        return false;
    }
    m_condiciones.push_back(c);
    m_edtValor->SetText(QString());
    m_edtValor2->SetText(QString());
    refrescar();
    return true;
}

bool QbeDialog::agregarPendiente()
{
    // A value typed but not yet added is taken in on accepting. Only the first value box is looked
    // at, so a condition without a value, such as Vacio, has to be added with its own button.
    // False means the pending condition was rejected.
    return m_edtValor->Text().isEmpty() || agregar();
}

void QbeDialog::quitar()
{
    // Removes the most recently added condition; on an empty list it does nothing.
    if (!m_condiciones.empty())
        m_condiciones.pop_back();
    refrescar();
}

void QbeDialog::agregarOrden()
{
    const int field = m_cmbCampoOrden->ItemIndex();
    if (field < 0 || field >= int(m_campos.size()))
        return;
    // Item 1 is "Descendente"; any other index sorts ascending. Orders are appended, so the first
    // one added is the main sort key.
    m_ordenes.push_back({m_campos[std::size_t(field)]->FieldName(), m_cmbDireccion->ItemIndex() == 1});
    refrescar();
}

void QbeDialog::quitarOrden()
{
    if (!m_ordenes.empty())
        m_ordenes.pop_back();
    refrescar();
}

void QbeDialog::aceptar()
{
    if (!agregarPendiente())
        return;
    // Stored before the modal result is set: if the button rejects the selection, the exception
    // leaves the dialog open.
    m_qbe.EstablecerSeleccion(m_condiciones, m_ordenes);
    m_form->SetModalResult(mrOk);
}

bool QbeDialog::Run()
{
    return m_form->ShowModal() == mrOk;
}

} // namespace

bool TVSDBQbe::MostrarDialogo()
{
    if (!m_dataset)
        throw EQbeError(QStringLiteral("La selección no tiene un conjunto de datos asignado"));
    // The dialog works on copies, so cancelling leaves both the selection and the dataset as they
    // were.
    QbeDialog dialog(*this);
    if (!dialog.Run())
        return false;
    // The accepted selection is already stored at this point, so it remains in the button even if
    // opening the dataset fails.
    Ejecutar();
    return true;
}

void TVSDBQbe::Click()
{
    // The dialog's result is not used, so OnClick handling follows a cancelled dialog as well as
    // an accepted one.
    Application()->Guard(this, [this] { MostrarDialogo(); });
    TBitBtn::Click();
}
