#pragma once
// How the legacy layouts' objects print on a band: texts (labels, data texts, system data),
// shapes and images as prepared items relative to the band. Each object picks its way
// through TQRPrintable::LayOut.
#include "report/PreparedPage.h"

#include <QString>
#include <functional>
#include <vector>

class TPreparedReport;
class TQRDBImage;
class TQRPrintable;
class TQRShape;
class TQRSysData;
enum class TQRSysDataType;

namespace report_detail {

class QRObjectLayout {
public:
    using SysValues = std::function<QString(TQRSysDataType)>;
    QRObjectLayout(TPreparedReport& out, SysValues sysValues) : m_out(out), m_sysValues(std::move(sysValues)) {}

    // Each returns the height the text's lines take.
    double LayOutText(const TQRPrintable& p, std::vector<PreparedItem>& out);
    double LayOutSysData(TQRSysData& s, std::vector<PreparedItem>& out);
    void LayOutShape(const TQRShape& s, std::vector<PreparedItem>& out);
    void LayOutImage(const TQRDBImage& image, std::vector<PreparedItem>& out);

private:
    TPreparedReport& m_out;
    SysValues m_sysValues;
};

} // namespace report_detail
