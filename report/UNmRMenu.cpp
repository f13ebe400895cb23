#include "report/UNmRMenu.h"

#include "report/DNmZalpo.h"
#include "report/RNmRTerc.h"
#include "remote/SClientDataSet.h"
#include "report/TfrxReport.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/TRadioGroup.h"

VELMOR_REGISTER_CLASS(TFrmMenu, c)
{
    c.Method("FormCreate", &TFrmMenu::FormCreate);
    c.Method("BitBtnAceptarClick", &TFrmMenu::BitBtnAceptarClick);
    c.Method("BitBtn2Click", &TFrmMenu::BitBtn2Click);
}

namespace {

const QString kOrdenada = QStringLiteral("El QBE No Puede Estar Ordenado Para Generar Este Reporte");
const QString kSinSeleccion = QStringLiteral("Debe Hacer Una Selección Con El QBE Para Generar Este Reporte");

// A component the chooser relies on; its absence is a fault of the resources, named here.
template <class T> T& componente(const TComponent& root, const QString& name)
{
    auto* c = dynamic_cast<T*>(root.FindComponent(name));
    if (!c)
        throw EComponentError(QStringLiteral("%1: component '%2' not found").arg(root.Name(), name));
    return *c;
}

// The report data module of the same load: the newest one loaded.
TDtmNmTovex& datos()
{
    auto* dtm = dynamic_cast<TDtmNmTovex*>(FindLoadedRoot(QStringLiteral("DtmNmTovex")));
    if (!dtm)
        throw EComponentError(QStringLiteral("FrmMenu: the report data module DtmNmTovex does not exist"));
    return *dtm;
}

SClientDataSet& movto()
{
    return componente<SClientDataSet>(datos(), QStringLiteral("QryNmMovto"));
}

SClientDataSet& movto2()
{
    return componente<SClientDataSet>(datos(), QStringLiteral("QryNmMovto2"));
}

} // namespace

TFrmMenu::TFrmMenu(TComponent* owner) : TForm(owner) {}

int TFrmMenu::Opcion() const
{
    return componente<TRadioGroup>(*this, QStringLiteral("RdoGrpOpciones")).ItemIndex();
}

void TFrmMenu::FormCreate(TComponent*)
{
    componente<TRadioGroup>(*this, QStringLiteral("RdoGrpOpciones")).SetItemIndex(0);
}

// The query-by-example control puts an ORDER BY into the selection when the user chose sort
// orders; the words anywhere, in any letter case, count.
void TFrmMenu::probarOrdenada() const
{
    if (movto().CommandText().toUpper().contains(QLatin1String("ORDER BY")))
        throw Exception(kOrdenada);
}

// After a report the lines carry their design text again, which has no company condition: a
// report run on it would list every company's lines under the chosen company's heading (and the
// grouped ones would send the server a text it cannot read). A selection writes a WHERE clause,
// so the design text itself means none was made since.
void TFrmMenu::probarSeleccion() const
{
    if (movto().CommandText() == gStSqlMovto)
        throw Exception(kSinSeleccion);
}

void TFrmMenu::reiniciarFiltro()
{
    SClientDataSet& q = movto();
    q.SetFiltered(false);
    q.SetFilter(QString());
}

void TFrmMenu::agregarOrden(const QString& linea)
{
    probarOrdenada();
    SClientDataSet& q = movto();
    q.Close();
    q.SQL().Add(linea);
    q.Open();
}

// The selection narrowed to one accounting type and grouped by all fourteen columns of the
// posting line, so lines equal in every column come back as one. It relies on the selection
// ending in the query-by-example control's WHERE clause, which the ordered test guarantees.
void TFrmMenu::armarAgrupada(const QString& tipo)
{
    probarOrdenada();
    SClientDataSet& q2 = movto2();
    q2.Close();
    q2.SetCommandText(movto().CommandText());
    const QString partes[] = {
        QStringLiteral(" AND  TIP_CONT = ") + QLatin1Char('\'') + tipo + QLatin1Char('\''),
        QStringLiteral(" GROUP BY COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, "),
        QStringLiteral(" CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG, "),
        QStringLiteral(" TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, "),
        QStringLiteral(" NAT_TRAN, OBS_ERVA "),
        QStringLiteral(" ORDER BY COD_CONC, COD_CUEN "),
    };
    for (const QString& parte : partes)
        q2.SetCommandText(q2.CommandText() + parte);
    q2.Open();
}

void TFrmMenu::mostrar(const QString& reporte)
{
    componente<TfrxReport>(datos(), reporte).ShowReport(true);
}

void TFrmMenu::BitBtnAceptarClick(TComponent*)
{
    probarSeleccion();
    switch (Opcion()) {
    case 0:
        reiniciarFiltro();
        mostrar(QStringLiteral("frxRNmCuent"));
        break;
    case 1:
        agregarOrden(QStringLiteral(" order by cod_ccos"));
        reiniciarFiltro();
        mostrar(QStringLiteral("frxRNmCentro"));
        break;
    case 2:
        agregarOrden(QStringLiteral(" order by cod_cuen"));
        reiniciarFiltro();
        mostrar(QStringLiteral("frxRNmTotalCtas"));
        break;
    case 3:
        armarAgrupada(QStringLiteral("N"));
        mostrar(QStringLiteral("frxRNmRConc"));
        break;
    case 4:
        armarAgrupada(QStringLiteral("S"));
        mostrar(QStringLiteral("frxRNmREnti"));
        break;
    case 5:
        agregarOrden(QStringLiteral(" order by nit_terc"));
        // The legacy by-counterparty layout keeps the printer's orientation; it prints nothing,
        // the template below is what the user sees.
        AsignarOrientacionTercero();
        reiniciarFiltro();
        mostrar(QStringLiteral("frxRNmTercero"));
        break;
    default:
        break;
    }
    BitBtn2Click(this);
    SClientDataSet& q = movto();
    q.SQL().Clear();
    q.SetCommandText(gStSqlMovto);
}

void TFrmMenu::BitBtn2Click(TComponent*)
{
    movto().Close();
    Close();
}
