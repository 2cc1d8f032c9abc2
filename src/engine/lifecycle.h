#pragma once

#include <QObject>

namespace engine {

// The application's lifecycle as the UI sees it.
class Lifecycle : public QObject {
    Q_OBJECT
public:
    enum class State { resumed, inactive, hidden, paused, detached };
    Q_ENUM(State)

    using QObject::QObject;

    State state() const { return m_state; }
    // Reports a new state; repeating the current one reports nothing.
    void setState(State state);

signals:
    void stateChanged(engine::Lifecycle::State state);

private:
    State m_state = State::resumed;
};

} // namespace engine
