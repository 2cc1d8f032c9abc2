#pragma once

#include <QObject>

namespace engine {

// Holds the first frame of the application back while the launch view stays up.
class FrameGate : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void deferFirstFrame();
    // Lets the first frame through; a second call does nothing.
    void allowFirstFrame();
    bool isDeferred() const { return m_deferred; }

signals:
    void firstFrameAllowed();

private:
    bool m_deferred = false;
};

} // namespace engine
