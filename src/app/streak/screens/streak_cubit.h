#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "streak/domain/streak.h"

#include <QCoroTask>
#include <QDate>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <variant>

namespace tavrimo {

class NetworkAvailability;
class StreakDayReports;
class StreakLocalStorage;
class StreakNavigation;
class StreakRepository;

struct StreakStateLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const StreakStateLoading &) const = default;
};

struct StreakStateLoaded {
    static constexpr const char *kind = "loaded";
    Streak data;
    bool isLoggedIn = false;
    bool operator==(const StreakStateLoaded &) const = default;
};

using StreakState = std::variant<StreakStateLoading, StreakStateLoaded>;

// The streak page: shows whatever streak the repository publishes, starts the day's streak exam
// once a saved day has reached the server, and shows each status message of the server once.
class StreakCubit : public TAVRIMO_STATE_HOLDER(StateHolder<StreakState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the streak page's route")
    // "5 дней"
    Q_PROPERTY(QString countText READ countText NOTIFY stateChanged)
    Q_PROPERTY(QString headerPicture READ headerPicture NOTIFY stateChanged)
    Q_PROPERTY(QString motivationEmoji READ motivationEmoji NOTIFY stateChanged)
    Q_PROPERTY(QString motivationText READ motivationText NOTIFY stateChanged)
    // "empty", "completed" or "frozen" for each day from Monday; empty while the week is unknown.
    Q_PROPERTY(QVariantList weekDays READ weekDays NOTIFY weekDaysChanged)
    // Monday 0.
    Q_PROPERTY(int todayIndex READ todayIndex NOTIFY stateChanged)
    Q_PROPERTY(int freezesRemaining READ freezesRemaining NOTIFY stateChanged)
    Q_PROPERTY(int bestStreak READ bestStreak NOTIFY stateChanged)
    // "signIn", "todayDone" or "start": what the bottom of the page offers.
    Q_PROPERTY(QString bottomAction READ bottomAction NOTIFY stateChanged)
public:
    using WithOverlay = std::function<QCoro::Task<bool>(std::function<QCoro::Task<bool>()> check)>;

    struct Dependencies {
        StreakNavigation &navigation;
        StreakRepository &repository;
        StreakDayReports &reports;
        StreakLocalStorage &dialogs;
        NetworkAvailability &network;
        // Runs a check under the full-screen loading overlay.
        WithOverlay withOverlay;
        std::function<QCoro::Task<>()> startStreakExam;
        std::function<QDate()> today;
    };

    static inline const QString kNoConnectionText =
        QStringLiteral("Необходимо подключение к интернету, чтобы засчитать предыдущий день.");

    explicit StreakCubit(Dependencies dependencies, QObject *parent = nullptr);

    // Follows the repository's streak; a later call starts over.
    void init();

    QString countText() const;
    QString headerPicture() const;
    QString motivationEmoji() const;
    QString motivationText() const;
    QVariantList weekDays() const;
    int todayIndex() const;
    int freezesRemaining() const { return shownStreak().freezesRemaining; }
    int bestStreak() const { return shownStreak().bestStreak; }
    QString bottomAction() const;

    Q_INVOKABLE void openStreakExam();
    Q_INVOKABLE void openCalendar();
    Q_INVOKABLE void onSignInTap();

    // The start gate: a saved day goes to the server first, and while it cannot, no exam starts.
    QCoro::Task<> openStreakExamAsync();
    // Shows the streak's status message unless it was shown before.
    QCoro::Task<> checkStatusMessage(Streak streak);

    void close() override;

signals:
    void weekDaysChanged();

private:
    const Streak &shownStreak() const;
    bool loggedIn() const;

    Dependencies m_dependencies;
    Subscription m_streak;
    bool m_opening = false;
};

} // namespace tavrimo
