/*
 * Gives QML the typed count, the limits and the shortcuts of the favourites sheet. Input enters
 * through the invokables and goes to the shared base, which stores the text and works out
 * isButtonEnabled from allowedCount(). Until load() has filled in the counts the upper limit is 0,
 * so no number is accepted.
 */
#pragma once

#include "quiz/screens/sheets/questions_count_holder.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQmlIntegration>

namespace tavrimo {

class CourseUserDataRepository;
class FavoritesRepository;

struct ChoiceFavoritesQuestionsCountState {
    static constexpr const char *kind = "favorites";
    QString text;
    int favoritesCount = 0;
    int notLearnedQuestionsCount = 0;
    // Derived from the text and allowedCount(); the base overwrites it on each text change and
    // after a load, so a value set by hand does not last.
    bool isButtonEnabled = false;
    // Not consulted by allowedCount(), so switching it leaves the limits alone.
    bool isOnlyNotLearnedQuestions = false;
    QList<int> countShortcuts;
    // Both bounds are inclusive: 12 favourites allow 1 to 12. With none the range is {1, 0}, which
    // contains no number, so the button stays disabled.
    IntRange allowedCount() const { return {1, favoritesCount}; }
    bool operator==(const ChoiceFavoritesQuestionsCountState &) const = default;
};

// How many favourite questions to solve: up to all of them.
class ChoiceFavoritesQuestionsCountCubit
    : public TAVRIMO_STATE_HOLDER(QuestionsCountHolder<ChoiceFavoritesQuestionsCountState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with the sheet's route")
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)
    Q_PROPERTY(int favoritesCount READ favoritesCount NOTIFY stateChanged)
    Q_PROPERTY(int notLearnedQuestionsCount READ notLearnedQuestionsCount NOTIFY stateChanged)
    Q_PROPERTY(bool isButtonEnabled READ isButtonEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isOnlyNotLearnedQuestions READ isOnlyNotLearnedQuestions NOTIFY stateChanged)
    Q_PROPERTY(QVariantList countShortcuts READ countShortcuts NOTIFY countShortcutsChanged)
public:
    ChoiceFavoritesQuestionsCountCubit(CourseUserDataRepository &courseUserData, FavoritesRepository &favorites,
                                       CloseWithCount close, QObject *parent = nullptr);

    int favoritesCount() const { return state().favoritesCount; }
    int notLearnedQuestionsCount() const { return state().notLearnedQuestionsCount; }
    bool isOnlyNotLearnedQuestions() const { return state().isOnlyNotLearnedQuestions; }
    QVariantList countShortcuts() const;

    // Fails when there is no current course; the sheet then stays empty.
    QCoro::Task<> load();

    Q_INVOKABLE void onCountChanged(const QString &text) { changeCount(text); }
    // The number is turned into text and takes the same path as typing, so the field and the
    // button change together.
    Q_INVOKABLE void onShortcutSelected(int count) { selectShortcut(count); }
    // Closes the sheet with the count, only when it is allowed.
    Q_INVOKABLE void onConfirm(const QString &text) { confirm(text); }
    // Does not judge the typed text again.
    Q_INVOKABLE void onOnlyNotLearnedQuestionsChanged(bool value);

signals:
    // Notifies for countShortcuts alone; the other properties use stateChanged.
    void countShortcutsChanged();

private:
    // Both repositories are held by reference and not owned, so they must outlive this object and
    // a load still running.
    CourseUserDataRepository &m_courseUserData;
    FavoritesRepository &m_favorites;
};

} // namespace tavrimo
