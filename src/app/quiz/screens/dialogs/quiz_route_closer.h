#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tavrimo {

class Navigator;
class Route;

// Lets a quiz dialog close its own route with its answer. Only the route on top closes, and only
// once, so a second click while it leaves answers nothing.
class QuizRouteCloser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with the dialog's route")
public:
    QuizRouteCloser(Navigator &navigator, Route &route);

    // Closes without an answer.
    Q_INVOKABLE void close();
    Q_INVOKABLE void answer(bool answer);
    Q_INVOKABLE void chooseExam(bool byRanges, bool bySections);
    Q_INVOKABLE void chooseDuration(qint64 milliseconds);
    Q_INVOKABLE void chooseCount(int count);

private:
    void closeWith(const QVariant &result);

    Navigator &m_navigator;
    Route &m_route;
};

} // namespace tavrimo
