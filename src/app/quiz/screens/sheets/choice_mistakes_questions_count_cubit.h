#pragma once

#include "quiz/screens/sheets/questions_count_holder.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQmlIntegration>

namespace tavrimo {

class CourseUserDataRepository;
class MistakesRepository;

struct ChoiceMistakesQuestionsCountState {
    static constexpr const char *kind = "mistakes";
    QString text;
    int mistakesCount = 0;
    bool isButtonEnabled = false;
    QList<ChoiceMistakesQuestionsCountShortcut> countShortcuts;
    IntRange allowedCount() const { return {1, mistakesCount}; }
    bool operator==(const ChoiceMistakesQuestionsCountState &) const = default;
};

// How many of the questions answered wrongly to solve again: up to all of them.
class ChoiceMistakesQuestionsCountCubit
    : public TAVRIMO_STATE_HOLDER(QuestionsCountHolder<ChoiceMistakesQuestionsCountState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with the sheet's route")
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)
    Q_PROPERTY(int mistakesCount READ mistakesCount NOTIFY stateChanged)
    Q_PROPERTY(bool isButtonEnabled READ isButtonEnabled NOTIFY stateChanged)
    // Each: { count, percent }.
    Q_PROPERTY(QVariantList countShortcuts READ countShortcuts NOTIFY countShortcutsChanged)
public:
    ChoiceMistakesQuestionsCountCubit(CourseUserDataRepository &courseUserData, MistakesRepository &mistakes,
                                      CloseWithCount close, QObject *parent = nullptr);

    int mistakesCount() const { return state().mistakesCount; }
    QVariantList countShortcuts() const;

    // Fails when there is no current course; the sheet then stays empty.
    QCoro::Task<> load();

    Q_INVOKABLE void onCountChanged(const QString &text) { changeCount(text); }
    Q_INVOKABLE void onShortcutSelected(int count) { selectShortcut(count); }
    // Closes the sheet with the count, only when it is allowed.
    Q_INVOKABLE void onConfirm(const QString &text) { confirm(text); }

signals:
    void countShortcutsChanged();

private:
    CourseUserDataRepository &m_courseUserData;
    MistakesRepository &m_mistakes;
};

} // namespace tavrimo
