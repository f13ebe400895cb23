#pragma once
#include <QString>

namespace testsupport {

// Folder for files a test writes (screenshots, PDFs, databases); created on first use.
QString outputDir();

// A fresh, empty folder under outputDir() named after the running test.
QString freshDir(const QString& name);

} // namespace testsupport
