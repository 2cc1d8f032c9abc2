/*
 * Installs a Qt message handler that drops debug messages and passes the others to the handler
 * installed before it.
 */
#include "app/platform/debug_print.h"

#include <QtGlobal>

namespace tavrimo {
namespace {

QtMessageHandler previousHandler = nullptr;

void dropDebugLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg)
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void discardDebugOutput()
{
    const QtMessageHandler previous = qInstallMessageHandler(dropDebugLines);
    // A repeated call gets dropDebugLines back as the previous handler; storing it would make the
    // handler call itself without end.
    if (previous != dropDebugLines)
        previousHandler = previous;
}

} // namespace tavrimo
