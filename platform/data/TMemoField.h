#pragma once
// Long text of any length; its display text is "(MEMO)" unless OnGetText says otherwise.
#include "data/TBlobField.h"

class TMemoField : public TBlobField {
    VELMOR_CLASS(TMemoField, TBlobField)
    explicit TMemoField(TComponent* owner);

    QString AsString() const override;
    void SetAsString(const QString& value) override;
    QByteArray AsBytes() const override { return AsString().toUtf8(); }
    void SetAsBytes(const QByteArray& value) override { SetAsString(QString::fromUtf8(value)); }

protected:
    Variant Coerce(const Variant& value) const override;
    QString GetText(bool displayText) const override;
};
