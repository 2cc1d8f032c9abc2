#pragma once

#include "domain/entities/questions_pack_id.h"
#include "quiz/screens/sheets/questions_count_holder.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQmlIntegration>
#include <memory>

namespace tavrimo {

class GetShortExamAvailableCountInteractor;

struct ChoiceShortExamQuestionsCountState {
    static constexpr const char *kind = "shortExam";
    QString text;
    int minValue = 0;
    int maxValue = 0;
    bool isButtonEnabled = false;
    QList<int> countShortcuts;
    IntRange allowedCount() const { return {minValue, maxValue}; }
    bool operator==(const ChoiceShortExamQuestionsCountState &) const = default;
};

// How many questions of one block or theme a short exam asks: from 30 % of it to all of it.
class ChoiceShortExamQuestionsCountCubit
    : public TAVRIMO_STATE_HOLDER(QuestionsCountHolder<ChoiceShortExamQuestionsCountState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with the sheet's route")
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)
    Q_PROPERTY(int minValue READ minValue NOTIFY stateChanged)
    Q_PROPERTY(int maxValue READ maxValue NOTIFY stateChanged)
    Q_PROPERTY(bool isButtonEnabled READ isButtonEnabled NOTIFY stateChanged)
    Q_PROPERTY(QVariantList countShortcuts READ countShortcuts NOTIFY countShortcutsChanged)
public:
    ChoiceShortExamQuestionsCountCubit(std::shared_ptr<GetShortExamAvailableCountInteractor> availableCount,
                                       QuestionsPackId packId, CloseWithCount close, QObject *parent = nullptr);

    int minValue() const { return state().minValue; }
    int maxValue() const { return state().maxValue; }
    QVariantList countShortcuts() const;

    // Fails when there is no current course or no such pack; the sheet then stays empty.
    QCoro::Task<> load();

    Q_INVOKABLE void onCountChanged(const QString &text) { changeCount(text); }
    Q_INVOKABLE void onShortcutSelected(int count) { selectShortcut(count); }
    // Closes the sheet with the count, only when it is allowed.
    Q_INVOKABLE void onConfirm(const QString &text) { confirm(text); }

signals:
    void countShortcutsChanged();

private:
    std::shared_ptr<GetShortExamAvailableCountInteractor> m_availableCount;
    QuestionsPackId m_packId;
};

} // namespace tavrimo
