#pragma once
// The query-by-example button. It is bound to a client dataset whose command text, at the time
// of binding, is the base statement of every selection. A click opens the selection dialog
// (the dataset's data fields by display label, conditions and sort orders); accepting writes
//     <base statement>
//     WHERE <company field> = <company code> AND <conditions>[<extra>]
//     [ORDER BY <sort orders>]
// into the dataset's command text and opens it. The statement always ends in its WHERE clause
// unless sort orders were chosen, so callers may append conditions to it.
//
// Typed values never reach the statement as typed: texts become quoted literals with quotes
// doubled, numbers are checked and rewritten digit by digit, dates are read with the date
// format text and written as 'yyyy-mm-dd' literals, and field names must be plain
// identifiers. A value that does not fit raises EQbeError (in the dialog: a message, and the
// condition is not taken).
#include "package/TQbeCondicion.h"
#include "vcl/TBitBtn.h"

#include <vector>

class SClientDataSet;
class TField;

class TVSDBQbe : public TBitBtn {
    VELMOR_CLASS(TVSDBQbe, TBitBtn)
    explicit TVSDBQbe(TComponent* owner);
    ~TVSDBQbe() override;

    // Binds ds (nullptr unbinds) and keeps its current command text as the base statement.
    void SetDataset(SClientDataSet* ds);
    SClientDataSet* Dataset() const { return m_dataset; }
    const QString& SentenciaBase() const { return m_base; }

    // Starts a new session of selections: conditions and sort orders are cleared. Users of
    // type A are offered the audit fields (act_usua, act_hora, act_esta) too.
    void Inicializar(bool tipoA);
    bool TipoA() const { return m_tipoA; }

    // The company code as decimal text; empty: no company restriction.
    const QString& CodigoEmpresa() const { return m_codigoEmpresa; }
    void SetCodigoEmpresa(const QString& code) { m_codigoEmpresa = code; }
    // The column the company restriction applies to (default "cod_empr").
    const QString& CampoEmpresa() const { return m_campoEmpresa; }
    void SetCampoEmpresa(const QString& name) { m_campoEmpresa = name; }
    // The date format typed dates are read with (the platform's mask letters, "dd/mm/yyyy");
    // empty: the process's short date format.
    const QString& FormatoFecha() const { return m_formatoFecha; }
    void SetFormatoFecha(const QString& format) { m_formatoFecha = format; }
    // Field names written in upper case.
    bool SQLUpperCase() const { return m_upperCase; }
    void SetSQLUpperCase(bool on) { m_upperCase = on; }

    // The selection, for scripted runs and the dialog. Adding checks the condition against
    // the dataset's field and raises EQbeError when it does not fit; nothing is added then.
    const std::vector<TQbeCondicion>& Condiciones() const { return m_condiciones; }
    void AgregarCondicion(const TQbeCondicion& condicion);
    void LimpiarCondiciones() { m_condiciones.clear(); }
    const std::vector<TQbeOrden>& Ordenes() const { return m_ordenes; }
    void AgregarOrden(const TQbeOrden& orden);
    void LimpiarOrdenes() { m_ordenes.clear(); }
    // Both at once, all checked before anything changes.
    void EstablecerSeleccion(const std::vector<TQbeCondicion>& condiciones, const std::vector<TQbeOrden>& ordenes);

    // The statement of the current selection, extra placed at the end of the WHERE clause.
    QString Sentencia(const QString& extra = QString()) const;
    // Writes Sentencia() into the dataset's command text and opens the dataset.
    void Ejecutar();
    // Re-runs the current selection with extra (trusted program text, " AND 1=0 ") at the end
    // of the WHERE clause; the selection itself keeps no trace of it.
    void Vquery(const QString& extra);

    // The condition as SQL (raises EQbeError as AgregarCondicion does).
    QString CondicionSql(const TQbeCondicion& condicion) const;
    // The fields the dialog offers: data fields of the dataset, audit fields for type A only.
    std::vector<TField*> CamposSeleccionables() const;

    // Opens the selection dialog; true when the user accepted (the dataset is then open on
    // the new selection).
    bool MostrarDialogo();
    // A click opens the dialog, then runs OnClick.
    void Click() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    QString nombreCampo(const QString& name) const;
    void escribirYAbrir(const QString& sql);

    SClientDataSet* m_dataset = nullptr;
    QString m_base;
    bool m_tipoA = false;
    QString m_codigoEmpresa;
    QString m_campoEmpresa = QStringLiteral("cod_empr");
    QString m_formatoFecha;
    bool m_upperCase = false;
    std::vector<TQbeCondicion> m_condiciones;
    std::vector<TQbeOrden> m_ordenes;
};
