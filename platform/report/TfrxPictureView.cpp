/*
 * Publishes a picture object's properties and hands its layout to ObjectLayout, so choosing,
 * scaling and placing the image happen there. The setters only store values, except the one that
 * refuses transparency.
 */
#include "report/TfrxPictureView.h"

#include "report/ObjectLayout_p.h"

#include "report/TfrxDBDataset.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxPictureView, c)
{
    c.Property("DataSet", &TfrxPictureView::DataSet, &TfrxPictureView::SetDataSet);
    c.Property("DataSetName", &TfrxPictureView::DataSetName, &TfrxPictureView::SetDataSetName);
    c.Property("DataField", &TfrxPictureView::DataField, &TfrxPictureView::SetDataField);
    c.Property("Picture", &TfrxPictureView::Picture, &TfrxPictureView::SetPicture);
    c.Property("Center", &TfrxPictureView::Center, &TfrxPictureView::SetCenter);
    c.Property("Stretched", &TfrxPictureView::Stretched, &TfrxPictureView::SetStretched);
    c.Property("KeepAspectRatio", &TfrxPictureView::KeepAspectRatio, &TfrxPictureView::SetKeepAspectRatio);
    c.Property("Transparent", &TfrxPictureView::Transparent, &TfrxPictureView::SetTransparent);
}

TfrxPictureView::TfrxPictureView(TComponent* owner) : TfrxComponent(owner) {}

// False passes and changes nothing, so a stored Transparent = False still loads; true raises,
// because the getter can only answer false.
void TfrxPictureView::SetTransparent(bool v)
{
    if (v)
        throw EComponentError(QStringLiteral("%1: transparent pictures are not supported").arg(Name()));
}

// The bandStretches flag is ignored: a stretching band does not alter how its pictures are laid
// out.
void TfrxPictureView::LayOut(report_detail::ObjectLayout& layout, report_detail::LaidObject& laid, bool /*bandStretches*/)
{
    layout.LayOutPicture(*this, laid);
}
