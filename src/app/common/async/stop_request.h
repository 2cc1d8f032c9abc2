#pragma once

#include <QObject>

namespace tavrimo {

// A person's wish that running work stop ("Отмена" under a loading overlay). The work reads `requested()` between
// its steps and ties what can stop at once, such as a network reply's abort, to `stopRequested`.
class StopRequest : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool requested() const { return m_requested; }
    // Asks once; later asks change nothing.
    void request();

signals:
    void stopRequested();

private:
    bool m_requested = false;
};

// Thrown by work that ended because it was asked to stop: not a failure to report.
struct StoppedOnRequest {};

} // namespace tavrimo
