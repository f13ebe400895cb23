#include "report/DNmZalpo.h"

#include "vcl/ClassRegistry.h"

TDtmNmTovex* DtmNmTovex = nullptr;
QString gStSqlMovto;

// The report templates' handlers (DNmZalpoReportes.cpp).
void RegistrarReportesNmTovex(TClassBuilder<TDtmNmTovex>& c);

VELMOR_REGISTER_CLASS(TDtmNmTovex, c)
{
    RegistrarReportesNmTovex(c);
}

TDtmNmTovex::TDtmNmTovex(TComponent* owner) : TDataModule(owner) {}
