#pragma once

#include <QMetaObject>
#include <QQuickItem>
#include <QtQmlIntegration>

namespace tavrimo {

// Says `drawn` once, on the GUI thread, after the window has drawn a frame since `request()`. The threaded
// render loop swaps frames on its own thread, and while an animator turns it swaps them however far behind the
// GUI thread is: a script connected to the swap itself would run once for every frame queued meanwhile.
// The wait follows the item into another window and ends unanswered when it leaves every window; asked without
// a window, `drawn` comes at once.
class AfterNextFrame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AfterNextFrame(QQuickItem *parent = nullptr);
    ~AfterNextFrame() override;

    // A request made while one waits joins it: one `drawn` answers both.
    Q_INVOKABLE void request();
    Q_INVOKABLE void cancel();

signals:
    void drawn();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void frameShown(quint64 request);

    QMetaObject::Connection m_swaps;
    quint64 m_request = 0;
    bool m_waiting = false;
};

} // namespace tavrimo
