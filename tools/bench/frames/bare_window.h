#pragma once

#include "frame_pump.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <memory>
#include <vector>

class QQmlEngine;

// The one animation driver of the process, stepped by the frame pumps.
SteppedAnimations &steppedAnimations();

// The QML engine with the application's types, fonts, icons and light theme.
QQmlEngine &appQmlEngine();

// Shows `item` filling `window` at `size`; ends the process when the window never shows, as its frames
// would measure nothing.
void showAt(QQuickWindow &window, QQuickItem *item, QSize size);

// The baseline: a window showing one line of text, changed for every frame.
struct BareWindow {
    explicit BareWindow(QSize size);
    std::vector<double> draw(int frames);

    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;
    FramePump pump{window, steppedAnimations()};
};
