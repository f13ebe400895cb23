#include "report/UNmZALPO.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TFrmNmTovex, c)
{
    c.Method("FormCreate", &TFrmNmTovex::FormCreate);
}

TFrmNmTovex::TFrmNmTovex(TComponent* owner) : TfrmFormaReporte(owner) {}

void TFrmNmTovex::FormCreate(TComponent* Sender)
{
    gStPrograma = QStringLiteral("VNmZalpo");
    inherited::FormCreate(Sender);
}
