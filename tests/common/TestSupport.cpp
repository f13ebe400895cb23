/*
 * Gives tests a place for their output, creating directories on demand.
 */
#include "common/TestSupport.h"

#include <QDir>

namespace testsupport {

QString outputDir()
{
    QString dir = qEnvironmentVariable("VELMOR_TEST_OUT");
    if (dir.isEmpty())
        dir = QDir::temp().filePath("velmor-test-out");
    QDir().mkpath(dir);
    return dir;
}

QString freshDir(const QString& name)
{
    // Leftovers of an earlier run are deleted before the directory is made again.
    QDir dir(QDir(outputDir()).filePath(name));
    dir.removeRecursively();
    QDir().mkpath(dir.path());
    return dir.path();
}

} // namespace testsupport
