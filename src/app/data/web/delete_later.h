#pragma once

#include <QObject>

namespace tavrimo {

// Deleter that hands an object to the event loop: a coroutine resumed inside one of its signals must
// not destroy the sender during that emission.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

} // namespace tavrimo
