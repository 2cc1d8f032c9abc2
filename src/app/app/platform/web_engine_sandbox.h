#pragma once

#include <QByteArray>

namespace tavrimo {

// What decides whether the web engine may start in this process.
struct WebEngineStartConditions {
    bool runsAsRoot = false;
    bool sandboxVariableSet = false; // QTWEBENGINE_DISABLE_SANDBOX, whatever its value
    QByteArray chromiumFlags; // QTWEBENGINE_CHROMIUM_FLAGS
};

// The engine refuses to run as root with its sandbox on and ends the whole process with it; as root it
// starts only when the user turned the sandbox off. The application never turns it off itself.
bool webEngineCanStart(const WebEngineStartConditions &conditions);

// The same for this process.
bool webEngineCanStartHere();

} // namespace tavrimo
