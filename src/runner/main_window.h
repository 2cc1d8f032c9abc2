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
    void exposeEvent(QExposeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Onto the screen that holds most of the frame (else the window's own), fitted whole into its free area with
    // the title bar and borders known so far.
    void place(QRect frame);
    // The window manager's title bar and borders are known only once it has framed the window: placed again
    // then, if they change the fit and the window is still where it was placed.
    void placeWithinItsFrame();
    QRect currentFrame() const;
    void rememberNormalFrame();

    WindowFrameStore m_frames;
    // The frame asked for at the start, as saved or centred, before any fitting.
    QRect m_openingFrame;
    // The frame the placement gave, and the title bar and borders it counted.
    QRect m_placedFrame;
    QMargins m_placedWithin;
    bool m_exposed = false;
    QRect m_normalFrame;
    bool m_openMaximized = false;
};
