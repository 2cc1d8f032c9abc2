#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

namespace tavrimo {

// What the start-up error page tells the user, in plain Russian: what happened, with which data
// folder and what to do. Reinstalling is never advised: it does not touch the data folder.
struct StartupProblem {
    QString title;
    QString message;
    // The data folder; empty when it is not known.
    QString folder;
    // The technical error, for a message to support; may be empty.
    QString details;

    // The properties of the error view.
    QVariantMap toProperties() const;
};

// What is known of the disk that holds a folder.
struct FolderDisk {
    bool readOnly = false;
    // Negative when not known.
    qint64 bytesAvailable = -1;
};
using FolderDiskProbe = std::function<FolderDisk(const QString &folder)>;

// The disk as the system reports it.
FolderDisk systemFolderDisk(const QString &folder);

// Looks at the data folder to name the cause of a failed start: no folder, one that cannot be
// created or written, a read-only or full disk, or data that cannot be read.
StartupProblem describeStartupFailure(const QString &dataFolder, const QString &error,
                                      const FolderDiskProbe &disk = systemFolderDisk);

// The database file in the data folder is damaged. The engine's own text is left to the log.
StartupProblem damagedDatabase(const QString &dataFolder);
// The database file in the data folder does not open with the application's key: damaged at its start,
// cut short or written with another key.
StartupProblem unopenableDatabase(const QString &dataFolder);

// Another copy of the application works with this data folder and does not answer (it hangs); this start waits on.
StartupProblem anotherCopyDoesNotAnswer(const QString &dataFolder);

} // namespace tavrimo
