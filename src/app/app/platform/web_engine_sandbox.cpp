/*
 * Judges from the user id and two environment variables whether the web engine can start, with the
 * rule kept apart from reading them.
 */
#include "app/platform/web_engine_sandbox.h"

#include <QList>

#include <unistd.h>

namespace tavrimo {

bool webEngineCanStart(const WebEngineStartConditions &conditions)
{
    if (!conditions.runsAsRoot || conditions.sandboxVariableSet)
        return true;
    // Compared as a whole word: "--a  --no-sandbox" matches, "--no-sandbox=1" does not.
    return conditions.chromiumFlags.simplified().split(' ').contains(QByteArrayLiteral("--no-sandbox"));
}

bool webEngineCanStartHere()
{
    return webEngineCanStart({.runsAsRoot = geteuid() == 0,
                              .sandboxVariableSet = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"),
                              .chromiumFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")});
}

} // namespace tavrimo
