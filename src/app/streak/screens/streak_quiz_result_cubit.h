#pragma once

#include "common/state/state_holder.h"
#include "streak/screens/finish_streak_quiz_interactor.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <variant>

namespace tavrimo {

struct StreakQuizMotivationContent {
    QString title;
    QString text;
    bool operator==(const StreakQuizMotivationContent &) const = default;
};

struct StreakQuizResultStateLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const StreakQuizResultStateLoading &) const = default;
};

struct StreakQuizResultStateLoaded {
    static constexpr const char *kind = "loaded";
    StreakQuizMotivationContent content;
    StreakDayOutcome data;
    bool operator==(const StreakQuizResultStateLoaded &) const = default;
};

using StreakQuizResultState = std::variant<StreakQuizResultStateLoading, StreakQuizResultStateLoaded>;

// The day-finished page: reports the day once and picks the words for its outcome.
class StreakQuizResultCubit : public TAVRIMO_STATE_HOLDER(StateHolder<StreakQuizResultState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the day-finished page's route")
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)
    // The new streak, or "?" while it is unknown or zero.
    Q_PROPERTY(QString countText READ countText NOTIFY stateChanged)
    // "дней в ударе!"
    Q_PROPERTY(QString countCaption READ countCaption NOTIFY stateChanged)
    Q_PROPERTY(QVariantList weekDays READ weekDays NOTIFY weekDaysChanged)
    Q_PROPERTY(int todayIndex READ todayIndex CONSTANT)
    // Said when the day did not reach the server; empty when it did.
    Q_PROPERTY(QString notice READ notice NOTIFY stateChanged)
public:
    // A uniformly chosen index below `size`.
    using PickIndex = std::function<qsizetype(qsizetype size)>;

    StreakQuizResultCubit(std::unique_ptr<FinishStreakQuizInteractor> interactor, int todayIndex, PickIndex pick,
                          QObject *parent = nullptr);
    ~StreakQuizResultCubit() override;

    QString title() const;
    QString text() const;
    QString countText() const;
    QString countCaption() const;
    QVariantList weekDays() const;
    int todayIndex() const { return m_todayIndex; }
    QString notice() const;

    // Reports the day; a page closed meanwhile is left as it is.
    QCoro::Task<> finish();

    static QList<StreakQuizMotivationContent> firstDayContents();
    static QList<StreakQuizMotivationContent> laterDayContents();
    static QStringList rewardTitles();

signals:
    void weekDaysChanged();

private:
    StreakQuizMotivationContent contentFor(const StreakDayOutcome &outcome) const;
    const StreakDayOutcome *outcome() const;

    std::shared_ptr<FinishStreakQuizInteractor> m_interactor;
    int m_todayIndex;
    PickIndex m_pick;
};

} // namespace tavrimo
