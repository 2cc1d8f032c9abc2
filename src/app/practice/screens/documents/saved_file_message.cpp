/*
 * Builds the message for a saved file, its path written with the platform's separators.
 */
#include "practice/screens/documents/saved_file_message.h"

#include <QDir>

namespace tavrimo {

QString savedFileMessage(const QString &filePath)
{
    return QStringLiteral("Файл сохранён: %1").arg(QDir::toNativeSeparators(filePath));
}

} // namespace tavrimo
