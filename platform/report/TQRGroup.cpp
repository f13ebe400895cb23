/*
 * Registers the group's properties and holds a group to what is supported: the group header type,
 * without reprinting on new pages.
 */
#include "report/TQRGroup.h"

#include "report/TQRBand.h"
#include "report/TQuickRep.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TQRGroup, c)
{
    c.Property("Expression", &TQRGroup::Expression, &TQRGroup::SetExpression);
    c.Property("FooterBand", &TQRGroup::FooterBand, &TQRGroup::SetFooterBand);
    c.Property("Master", &TQRGroup::Master, &TQRGroup::SetMaster);
    c.Property("ReprintOnNewPage", &TQRGroup::ReprintOnNewPage, &TQRGroup::SetReprintOnNewPage);
}

TQRGroup::TQRGroup(TComponent* owner) : TQRCustomBand(owner)
{
    // The base starts as rbTitle. The qualified call stores the type directly, as the override
    // below stores nothing.
    TQRCustomBand::SetBandType(TQRBandType::rbGroupHeader);
}

void TQRGroup::SetBandType(TQRBandType t)
{
    // Setting rbGroupHeader again is accepted, so a layout may state it.
    if (t != TQRBandType::rbGroupHeader)
        throw EComponentError(QStringLiteral("%1: a group is always a group header").arg(Name()));
}

void TQRGroup::SetReprintOnNewPage(bool v)
{
    if (v)
        throw EComponentError(QStringLiteral("%1: ReprintOnNewPage is not supported").arg(Name()));
}
