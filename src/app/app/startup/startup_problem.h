#pragma once

#include <QString>
#include <QVariantMap>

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

// Looks at the data folder to name the cause of a failed start: no folder, one that cannot be
// created or written, a full disk, or data that cannot be read.
StartupProblem describeStartupFailure(const QString &dataFolder, const QString &error);

// Another copy of the application already works with this data folder.
StartupProblem anotherCopyIsRunning(const QString &dataFolder);

} // namespace tavrimo
