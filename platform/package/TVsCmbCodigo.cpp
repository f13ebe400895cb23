/*
 * Keeps a list of codes in step with the combo's visible names, linked by position alone. Agregar
 * and Limpiar change both lists together, whereas SetCodigos replaces the codes alone, so the
 * lengths are checked on loading and again when selecting by code.
 */
#include "package/TVsCmbCodigo.h"

#include "rtl/Exception.h"

VELMOR_REGISTER_CLASS(TVsCmbCodigo, c)
{
    c.Property("Codigos", &TVsCmbCodigo::Codigos, &TVsCmbCodigo::SetCodigos);
}

TVsCmbCodigo::TVsCmbCodigo(TComponent* owner) : TComboBox(owner)
{
}

void TVsCmbCodigo::SetCodigos(const QStringList& codes)
{
    m_codigos = codes;
}

int TVsCmbCodigo::Agregar(const QString& code, const QString& name)
{
    // A sorted combo would move names away from their codes.
    if (Sorted())
        throw EInvalidOperation(QStringLiteral("%1: un combo de códigos no puede estar ordenado").arg(Name()));
    m_codigos << code;
    AddItem(name);
    return int(m_codigos.size()) - 1;
}

void TVsCmbCodigo::Limpiar()
{
    m_codigos.clear();
    ClearItems();
}

QString TVsCmbCodigo::Codigo(int index) const
{
    if (index < 0 || index >= m_codigos.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_codigos[index];
}

// A selected entry beyond the end of the codes raises EListError through Codigo.
QString TVsCmbCodigo::CodigoActual() const
{
    const int i = ItemIndex();
    return i < 0 ? QString() : Codigo(i);
}

bool TVsCmbCodigo::SeleccionarCodigo(const QString& code)
{
    const int i = IndiceDeCodigo(code);
    // The second test covers codes without a name: with 10 codes and 8 names, the code at index 9
    // is refused. For duplicate codes the first one is found.
    if (i < 0 || i >= ItemCount())
        return false;
    SetItemIndex(i);
    return true;
}

void TVsCmbCodigo::Loaded()
{
    TComboBox::Loaded();
    // An empty code list is accepted, so a resource may give names alone; 3 codes for 2 names
    // raise EReadError.
    if (!m_codigos.isEmpty() && m_codigos.size() != ItemCount())
        throw EReadError(QStringLiteral("%1: %2 códigos para %3 elementos").arg(Name()).arg(m_codigos.size()).arg(ItemCount()));
}
