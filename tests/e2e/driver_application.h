#pragma once

#include <QGuiApplication>
#include <QStandardPaths>

namespace e2e {

// The application of a driver (a copy of the application in a process of its own): offscreen, with the
// test folders and the tests' names.
class DriverApplication : public QGuiApplication {
public:
    DriverApplication(int &argc, char **argv) : QGuiApplication((prepare(), argc), argv)
    {
        setOrganizationName(QStringLiteral("TavrimoTests"));
        setApplicationName(QStringLiteral("TavrimoTests"));
    }

private:
    // Before the application object exists.
    static void prepare()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
    }
};

} // namespace e2e
