#pragma once

#include "courses/screens/training/training_tab_page.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQmlIntegration>

namespace tavrimo {

// Keeps one page of the Tests tab in its current layout: a holder made by the page's factory for
// that layout, and the view that shows it. When the layout changes the old holder is closed and a
// new one takes its place; the holder of the layout in use lives as long as the host.
class TrainingTabHost : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(tavrimo::TrainingTabPage *page READ page WRITE setPage NOTIFY swapped)
    Q_PROPERTY(bool large READ large WRITE setLarge NOTIFY swapped)
    Q_PROPERTY(QObject *holder READ holder NOTIFY swapped)
    Q_PROPERTY(QUrl view READ view NOTIFY swapped)
public:
    using QObject::QObject;
    ~TrainingTabHost() override;

    TrainingTabPage *page() const { return m_page; }
    void setPage(TrainingTabPage *page);
    bool large() const { return m_large; }
    void setLarge(bool large);
    QObject *holder() const { return m_holder; }
    QUrl view() const { return m_view; }

    void classBegin() override {}
    // The first holder is made once both properties are set.
    void componentComplete() override;

signals:
    // The view and holder changed together; the previous holder is already closed.
    void swapped();

private:
    void rebuild();

    QPointer<TrainingTabPage> m_page;
    bool m_large = false;
    bool m_complete = false;
    QPointer<QObject> m_holder;
    QUrl m_view;
};

} // namespace tavrimo
