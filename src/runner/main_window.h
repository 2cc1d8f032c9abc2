#pragma once

#include "window_frame.h"

#include <QQuickWindow>

class QSettings;

// The application's only window; closing it quits the application. It opens where the last session
// left it, within the screen it opens on, and keeps its frame in the settings when it goes.
class MainWindow : public QQuickWindow {
    Q_OBJECT
public:
    static constexpr QSize kMinimumContentSize{800, 600};
    static constexpr QSize kPreferredSize{1200, 800};

    // The settings must outlive the window.
    explicit MainWindow(QSettings &settings);
    ~MainWindow() override;

    // Shows the window as the last session left it: maximised, or at its frame.
    void open();

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Onto the screen that holds most of the frame (else the window's own), fitted into its free area.
    void place(QRect frame);
    QRect currentFrame() const;
    void rememberNormalFrame();

    WindowFrameStore m_frames;
    QRect m_normalFrame;
    bool m_openMaximized = false;
};
