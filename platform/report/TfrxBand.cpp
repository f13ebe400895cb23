#include "report/TfrxBand.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxBand, c)
{
    c.Property("Stretched", &TfrxBand::Stretched, &TfrxBand::SetStretched);
    c.Property("AllowSplit", &TfrxBand::AllowSplit, &TfrxBand::SetAllowSplit);
}

TfrxBand::TfrxBand(TComponent* owner, TfrxBandKind kind) : TfrxComponent(owner), m_kind(kind) {}
