#pragma once
// What the text filters share: the encoding's names for resources, the bytes of a text in an
// encoding, and writing several files so that either all of them are written or none changes.
#include "report/TQRTextEncoding.h"
#include "vcl/ClassRegistry.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace report_detail {

const TEnumInfo& TextEncodingNames();

QByteArray EncodeExportText(const QString& text, TQRTextEncoding encoding);
// Whether the encoding can write c as it is (the ANSI page cannot write every character).
bool EncodesAsIs(QChar c, TQRTextEncoding encoding);
// The name a document states for its encoding ("utf-8", "windows-1252", "utf-16").
QString CharsetName(TQRTextEncoding encoding);

// Writes every (file name, bytes) pair; raises EInOutError naming the file that fails, and
// then leaves every file as it was.
void WriteExportFiles(const std::vector<std::pair<QString, QByteArray>>& files);

} // namespace report_detail
