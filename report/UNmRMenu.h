#pragma once
// TFrmMenu: the modal report chooser. It prepares the movement lines for the chosen report
// (as selected, reordered, or grouped into QryNmMovto2), shows the report's preview and puts
// the movement dataset back to its design query. Created once per module load and only hidden
// after each use, so the chosen item stays from one opening to the next.
#include "vcl/TForm.h"

class SClientDataSet;
class TfrxReport;

class TFrmMenu : public TForm {
    VELMOR_CLASS(TFrmMenu, TForm)
    explicit TFrmMenu(TComponent* owner);

    // Handlers bound in the resource.
    void FormCreate(TComponent* Sender);
    // Refusals and failures leave the handler at once, before the closing steps: the refusal
    // before any dataset is touched, a failed open with the order line still in the text.
    void BitBtnAceptarClick(TComponent* Sender);
    void BitBtn2Click(TComponent* Sender);

    // The selected report (0 to 5), as the grouped dataset's calculated fields read it.
    int Opcion() const;

private:
    void probarOrdenada() const;
    void probarSeleccion() const;
    void reiniciarFiltro();
    void agregarOrden(const QString& linea);
    void armarAgrupada(const QString& tipo);
    void mostrar(const QString& reporte);
};
