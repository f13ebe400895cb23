#pragma once
// Bytes (a byte-array variant). Its display text is "(BLOB)" unless OnGetText says otherwise.
#include "data/TField.h"

class TBlobField : public TField {
    VELMOR_CLASS(TBlobField, TField)
    explicit TBlobField(TComponent* owner);

    bool IsBlob() const override { return true; }
    int BlobSize() const { return AsBytes().size(); }
    QByteArray AsBytes() const override;
    void SetAsBytes(const QByteArray& value) override;
    // The bytes as Latin-1 text, as the platform reads a blob as a string.
    QString AsString() const override;
    void SetAsString(const QString& value) override;

protected:
    TBlobField(TComponent* owner, TFieldType type);
    Variant Coerce(const Variant& value) const override;
    QString GetText(bool displayText) const override;
};
