/*
 * Publishes the preview settings and checks them as they are set, so a bad stored value raises on
 * loading instead of when the preview opens.
 */
#include "report/TfrxPreviewOptions.h"

#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"

namespace {
// Each number is a bit position and must match the shift in TfrxPreviewButton: pbZoom is 4 here
// and 1u << 4 there.
const TEnumInfo kButtons{QStringLiteral("TfrxPreviewButtons"),
                         {{QStringLiteral("pbPrint"), 0}, {QStringLiteral("pbLoad"), 1}, {QStringLiteral("pbSave"), 2},
                          {QStringLiteral("pbExport"), 3}, {QStringLiteral("pbZoom"), 4}, {QStringLiteral("pbFind"), 5},
                          {QStringLiteral("pbOutline"), 6}, {QStringLiteral("pbPageSetup"), 7},
                          {QStringLiteral("pbTools"), 8}, {QStringLiteral("pbEdit"), 9},
                          {QStringLiteral("pbNavigator"), 10}, {QStringLiteral("pbExportQuick"), 11}}};
}

VELMOR_REGISTER_CLASS(TfrxPreviewOptions, c)
{
    c.Property("Zoom", &TfrxPreviewOptions::Zoom, &TfrxPreviewOptions::SetZoom);
    c.Property("AllowEdit", &TfrxPreviewOptions::AllowEdit, &TfrxPreviewOptions::SetAllowEdit);
    c.Set("Buttons", &TfrxPreviewOptions::Buttons, &TfrxPreviewOptions::SetButtons, kButtons);
}

void TfrxPreviewOptions::SetZoom(double z)
{
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(z >= 0.1 && z <= 10))
        throw EConvertError(QStringLiteral("Zoom must lie between 0.1 and 10 (%1)").arg(z));
    m_zoom = z;
}

// False is accepted without effect, so forms that store it still load.
void TfrxPreviewOptions::SetAllowEdit(bool v)
{
    if (v)
        throw EComponentError(QStringLiteral("Editing prepared pages is not supported"));
}
