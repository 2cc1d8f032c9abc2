/*
 * Turns a failed start into the texts of the error page. A general failure is diagnosed by
 * inspecting the data folder and its disk, while the database and second-copy problems have fixed
 * texts, as their caller already knows the cause. Each path yields a StartupProblem, which
 * toProperties converts for the view.
 */
#include "app/startup/startup_problem.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace tavrimo {
namespace {

// Below this the next write of a box or of the database is likely to fail.
constexpr qint64 kLowDiskSpace = 1024 * 1024;

const QString kTitle = QStringLiteral("Не удалось запустить приложение");
// Starts with a space because it is appended directly to a finished sentence; kLeftAsIs does the
// same.
const QString kTryAgain = QStringLiteral(" Исправьте это и откройте приложение снова.");
// A file nobody can mend by hand: support may still recover what it holds.
const QString kLeftAsIs =
    QStringLiteral(" Файл оставлен как есть: сохраните копию папки данных и обратитесь в поддержку.");

// The first match wins, so each check may rely on those above it: the disk is probed only once the
// path is known to exist and to be a directory. The last text is what remains when nothing visible
// explains the failure.
QString causeIn(const QString &folder, const FolderDiskProbe &probe)
{
    if (folder.isEmpty())
        return QStringLiteral("Система не сообщила, где хранить данные приложения.");
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("На месте папки данных находится файл.");
    if (!info.exists())
        return QStringLiteral("Папки данных нет, и создать её не удалось. Проверьте права на запись в папку выше.");
    const FolderDisk disk = probe(folder);
    // Before the rights: a folder on a read-only disk is not writable either, whatever its rights say.
    if (disk.readOnly)
        return QStringLiteral("Диск с папкой данных доступен только для чтения.");
    if (!info.isReadable() || !info.isWritable())
        return QStringLiteral("Нет прав на чтение или запись в папку данных.");
    // A negative figure means unknown and must not pass for a full disk. With the limit at
    // 1,048,576 bytes, 1,048,575 available counts as full, while 1,048,576 or -1 falls through to
    // the general text.
    if (disk.bytesAvailable >= 0 && disk.bytesAvailable < kLowDiskSpace)
        return QStringLiteral("На диске с папкой данных закончилось свободное место.");
    return QStringLiteral("Данные приложения в этой папке не удалось прочитать или записать.");
}

} // namespace

QVariantMap StartupProblem::toProperties() const
{
    // The separators are converted only for display; the folder member keeps its original form.
    return {{QStringLiteral("title"), title},
            {QStringLiteral("message"), message},
            {QStringLiteral("folder"), QDir::toNativeSeparators(folder)},
            {QStringLiteral("details"), details}};
}

FolderDisk systemFolderDisk(const QString &folder)
{
    const QStorageInfo storage(folder);
    // The defaults, not read-only and -1 bytes, make both disk checks in causeIn pass over a
    // volume the system cannot describe.
    if (!storage.isValid())
        return {};
    return {storage.isReadOnly(), storage.bytesAvailable()};
}

StartupProblem describeStartupFailure(const QString &dataFolder, const QString &error, const FolderDiskProbe &disk)
{
    return {kTitle, causeIn(dataFolder, disk) + kTryAgain, dataFolder, error};
}

StartupProblem damagedDatabase(const QString &dataFolder)
{
    return {kTitle,
            QStringLiteral("Файл базы данных в папке данных повреждён, и приложение не может его прочитать.")
                + kLeftAsIs,
            dataFolder,
            {}};
}

StartupProblem unopenableDatabase(const QString &dataFolder)
{
    return {kTitle,
            QStringLiteral("Файл базы данных в папке данных не открывается: он повреждён или записан другой сборкой "
                           "приложения.")
                + kLeftAsIs,
            dataFolder,
            {}};
}

StartupProblem anotherCopyDoesNotAnswer(const QString &dataFolder)
{
    // The text carries its own steps, so neither shared ending is appended.
    return {QStringLiteral("Приложение уже открыто, но не отвечает"),
            QStringLiteral("С этой папкой данных уже работает другое окно приложения, но оно не отвечает больше "
                           "минуты. Подождите, пока оно снова заработает: тогда это окно закроется само. Или закройте "
                           "то окно (если оно не закрывается, завершите приложение через системный монитор): тогда "
                           "приложение запустится в этом окне."),
            dataFolder,
            {}};
}

} // namespace tavrimo
