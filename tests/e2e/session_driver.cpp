// Runs the application over a data folder in a process of its own on a desktop without a password
// store, logs in and waits to be ended as the program is: by a signal, or by a line "close" on its
// input, which closes the window as a person or the window manager does.
//   e2e_session_driver <data folder> <server host> <ca file> <email> <password>
// Prints "logged-in" once the login is confirmed, and "event loop ended" when the quit has run.
#include "account_steps.h"
#include "app/platform/termination_signals.h"
#include "app_session.h"
#include "channels/secure_storage_codes.h"
#include "driver_application.h"
#include "user_steps.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Closes the window when the test says so on the driver's input.
void closeOnRequest(QWindow &window)
{
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &window);
    QObject::connect(input, &QSocketNotifier::activated, &window, [input, &window] {
        char buffer[64];
        const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (read <= 0) {
            input->setEnabled(false);
            return;
        }
        if (QByteArray(buffer, int(read)).contains("close"))
            window.close();
    });
}

} // namespace

int main(int argc, char **argv)
{
    e2e::DriverApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 6) {
        std::fputs("usage: e2e_session_driver <data folder> <server host> <ca file> <email> <password>\n", stderr);
        return 2;
    }
    // As the program's entry does.
    tavrimo::quitOnTerminationSignals();
    e2e::AppSession session({arguments.at(1), arguments.at(2), arguments.at(3)});
    const QString noStore = QString(channels::secure_storage::kStoreError);
    session.keychain().readErrorCode = noStore;
    session.keychain().writeErrorCode = noStore;
    try {
        session.start();
        e2e::pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        e2e::signInByMouse(session, arguments.at(4), arguments.at(5));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "e2e_session_driver: %s\n", error.what());
        return 1;
    }
    closeOnRequest(session.window());
    say("logged-in");
    const int status = QGuiApplication::exec();
    say("event loop ended");
    return status;
}
