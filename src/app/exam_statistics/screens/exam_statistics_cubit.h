#pragma once

#include "common/state/state_holder.h"
#include "domain/entities/course_id.h"
#include "exam_statistics/screens/exam_statistics_state.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQmlIntegration>
#include <functional>

namespace tavrimo {

class ExamAttemptsRepository;
class ExamStatisticsRouter;
class LoginState;
class TimerSource;

// The exam statistics screen: first the queued exams go to the server, then the course's history
// is read; it can be cleared, and a logged-out user is offered the login.
class ExamStatisticsCubit : public TAVRIMO_STATE_HOLDER(StateHolder<ExamStatisticsState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam statistics assembly")
    // The info state's message and the title of its one button.
    Q_PROPERTY(QString infoText READ infoText NOTIFY stateChanged)
    Q_PROPERTY(QString infoButtonText READ infoButtonText NOTIFY stateChanged)
    // The history can be cleared: it is shown and holds attempts.
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY stateChanged)
    // "3 / 5": passed and taken exams.
    Q_PROPERTY(QString successText READ successText NOTIFY stateChanged)
    // "87%"
    Q_PROPERTY(QString averageText READ averageText NOTIFY stateChanged)
    // "increasing", "littleDecreasing", "decreasing" or empty for no mark.
    Q_PROPERTY(QString trend READ trend NOTIFY stateChanged)
    Q_PROPERTY(QString totalTimeText READ totalTimeText NOTIFY stateChanged)
    // Each: {kind, date, time, percent, band ("good", "middling", "poor"), answers}.
    Q_PROPERTY(QVariantList attempts READ attempts NOTIFY attemptsChanged)
public:
    struct Dependencies {
        ExamAttemptsRepository &repository;
        LoginState &login;
        CourseId courseId;
        ExamStatisticsRouter &router;
        // Sends the queued exams; the screen waits for it a while only.
        std::function<QCoro::Task<>()> syncPending;
        // Whether any exam still waits in the queue.
        std::function<bool()> hasPendingRequest;
        TimerSource &timers;
        // Set once the dialog about exams still waiting has been shown in this process.
        bool &failedSyncDialogShown;
    };

    explicit ExamStatisticsCubit(Dependencies dependencies, QObject *parent = nullptr);

    QCoro::Task<> init(bool showLoading = false);
    QCoro::Task<> refresh();
    void closePage();
    QCoro::Task<> onSignInTap();
    QCoro::Task<> onDeleteTap();

    // For views; nothing waits for them.
    Q_INVOKABLE void start();
    Q_INVOKABLE void infoButtonTapped();
    Q_INVOKABLE void deleteTapped();

    QString infoText() const;
    QString infoButtonText() const;
    bool canDelete() const;
    QString successText() const;
    QString averageText() const;
    QString trend() const;
    QString totalTimeText() const;
    QVariantList attempts() const;

signals:
    void attemptsChanged();

private:
    QCoro::Task<> syncPending();
    QCoro::Task<> loadStatistics();
    const ExamStatistics *statistics() const;
    void showInfo(ExamStatisticsInfoState info);

    Dependencies m_dependencies;
};

} // namespace tavrimo
