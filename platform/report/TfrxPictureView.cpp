#include "report/TfrxPictureView.h"

#include "report/TfrxDBDataset.h"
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
}

TfrxPictureView::TfrxPictureView(TComponent* owner) : TfrxComponent(owner) {}
