#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QQmlIncubationController>

namespace engine {

// Makes what asynchronous loaders ask for in short slices on the GUI thread, with a pause after each
// in which frames and input are handled. A slice and the frame drawn after it fit within one 60 Hz
// frame: Qt's own window controller gives a slice two thirds of a frame where the GUI thread also
// renders (offscreen, the basic render loop), which left no room for the frame itself.
class SlicedIncubationController : public QObject, public QQmlIncubationController {
public:
    static constexpr int kSliceMs = 4;
    static constexpr int kPauseMs = 4;

    explicit SlicedIncubationController(QObject *parent = nullptr);

protected:
    void incubatingObjectCountChanged(int count) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QBasicTimer m_pause;
};

} // namespace engine
