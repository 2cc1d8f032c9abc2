#pragma once

#include <QCoroTask>
#include <QString>

namespace tavrimo {

// Shows a file in the system's file manager: on the desktop, the way to hand a file on to the user.
class FileRevealer {
public:
    virtual ~FileRevealer() = default;

    // Completes once the file manager was asked to show the file; throws when it could not be.
    virtual QCoro::Task<> reveal(QString filePath) = 0;
};

} // namespace tavrimo
