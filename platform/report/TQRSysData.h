#pragma once
// A value of the run: report title, page number, date, time, detail count or number. Text is
// printed before the value.
#include "report/TQRPrintable.h"

enum class TQRSysDataType { qrsTime, qrsDate, qrsDateTime, qrsPageNumber, qrsReportTitle, qrsDetailCount, qrsDetailNo };

class TQRSysData : public TQRPrintable {
    VELMOR_CLASS(TQRSysData, TQRPrintable)
    explicit TQRSysData(TComponent* owner) : TQRPrintable(owner) {}

    TQRSysDataType Data() const { return m_data; }
    void SetData(TQRSysDataType d) { m_data = d; }
    const QString& Text() const { return m_text; }
    void SetText(const QString& t) { m_text = t; }
    // The report fills it in as the band prints.
    QString PrintText() const override { return m_text + m_value; }
    void SetValueText(const QString& v) { m_value = v; }

    std::optional<double> LayOut(report_detail::QRObjectLayout& layout, std::vector<PreparedItem>& out) override;

private:
    TQRSysDataType m_data = TQRSysDataType::qrsTime;
    QString m_text, m_value;
};
