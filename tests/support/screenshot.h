#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QtGlobal>

namespace testing_support {

// Keeps a picture of a view for a person to look at, only when TAVRIMO_SCREENSHOT_DIR names a
// folder; tests never write pictures anywhere else. Returns whether it was asked for and written.
inline bool saveScreenshot(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("TAVRIMO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return false;
    const QDir dir(folder);
    return dir.mkpath(QStringLiteral(".")) && image.save(dir.filePath(name + QStringLiteral(".png")));
}

} // namespace testing_support
