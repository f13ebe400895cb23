#pragma once
// A fixed caption; handlers may change it before its band prints.
#include "report/TQRPrintable.h"

class TQRLabel : public TQRPrintable {
    VELMOR_CLASS(TQRLabel, TQRPrintable)
    explicit TQRLabel(TComponent* owner) : TQRPrintable(owner) {}

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& c) { m_caption = c; }
    QString PrintText() const override { return m_caption; }

private:
    QString m_caption;
};
