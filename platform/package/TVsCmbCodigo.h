#pragma once
// The code combo: visible names with a parallel list of codes, entry i of one belonging to
// entry i of the other. OnChange runs on a user's pick only (as the combo box's).
#include "vcl/TComboBox.h"

#include <QStringList>

class TVsCmbCodigo : public TComboBox {
    VELMOR_CLASS(TVsCmbCodigo, TComboBox)
    explicit TVsCmbCodigo(TComponent* owner);

    // The codes, parallel to Items(). Resources may give both lists; loading checks that
    // they are as long as each other.
    const QStringList& Codigos() const { return m_codigos; }
    void SetCodigos(const QStringList& codes);
    void AgregarCodigo(const QString& code) { m_codigos << code; }
    void LimpiarCodigos() { m_codigos.clear(); }

    // A code and its name together; returns the index.
    int Agregar(const QString& code, const QString& name);
    // Both lists emptied; nothing selected.
    void Limpiar();

    // The code at index; EListError "List index out of bounds (%d)" outside the codes.
    QString Codigo(int index) const;
    // The code of the selected entry; empty when none is selected.
    QString CodigoActual() const;
    // The index of code among the codes (exact comparison), -1 when absent.
    int IndiceDeCodigo(const QString& code) const { return int(m_codigos.indexOf(code)); }
    // Selects the entry of code (raising no change event); false, and nothing changes, when absent.
    bool SeleccionarCodigo(const QString& code);

protected:
    void Loaded() override;

private:
    QStringList m_codigos;
};
