/*
 * Drives a sheet that asks how many mistaken questions to take. load() finds the default course,
 * counts its mistakes and derives shortcuts that pair a count with a percentage. Typing and
 * shortcuts share one route through withCountText, while onConfirm parses its own text and calls
 * the close callback only for an allowed count. Loading is a separate call that the constructor
 * does not make.
 */
#include "quiz/views/sheets/choice_mistakes_questions_count_cubit.h"

#include "common/reactive/first_value.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"

#include <stdexcept>

namespace tavrimo {

ChoiceMistakesQuestionsCountCubit::ChoiceMistakesQuestionsCountCubit(CourseUserDataRepository &courseUserData,
                                                                     MistakesRepository &mistakes, CloseWithCount close,
                                                                     QObject *parent)
    : StateHolder({}, parent),
      m_courseUserData(courseUserData),
      m_mistakes(mistakes),
      m_close(std::move(close))
{
}

QVariantList ChoiceMistakesQuestionsCountCubit::countShortcuts() const
{
    QVariantList out;
    // QML cannot read the plain struct's fields, so each shortcut becomes a map with the keys
    // count and percent.
    for (const ChoiceMistakesQuestionsCountShortcut &shortcut : state().countShortcuts)
        out << QVariantMap{{QStringLiteral("count"), shortcut.count}, {QStringLiteral("percent"), shortcut.percent}};
    return out;
}

QCoro::Task<> ChoiceMistakesQuestionsCountCubit::load()
{
    // Marks this load as the newest; the check after the last wait drops its result if another has
    // started since.
    const LoadToken token = startLoad();
    // Lets the second read start without touching a member after the first wait.
    MistakesRepository &mistakes = m_mistakes;
    auto reading = firstValue(m_courseUserData.defaultCourseId());
    const std::optional<CourseId> courseId = co_await std::move(reading);
    // A missing course ends the load with an exception for whoever awaits the task, leaving the
    // mistake count as it was.
    if (!courseId)
        throw std::runtime_error("current course id is null");
    auto readingMistakes = firstValue(mistakes.mistakes(*courseId));
    const QSet<QuestionId> all = co_await std::move(readingMistakes);
    if (!token.isCurrent())
        co_return;
    // Starts from the state as it is after the waits; a copy made earlier would undo typing done
    // during the load.
    ChoiceMistakesQuestionsCountState next = state();
    next.mistakesCount = int(all.size());
    next.countShortcuts = mistakeCountShortcuts(next.mistakesCount);
    // Whatever was typed while loading is judged against the loaded count.
    emitState(withCountText(next, next.text, {1, next.mistakesCount}));
}

void ChoiceMistakesQuestionsCountCubit::onCountChanged(const QString &text)
{
    emitState(withCountText(state(), text, allowed()));
}

void ChoiceMistakesQuestionsCountCubit::onShortcutSelected(int count)
{
    // The number becomes text again so that one check covers both kinds of input.
    onCountChanged(QString::number(count));
}

void ChoiceMistakesQuestionsCountCubit::onConfirm(const QString &text)
{
    // Empty, non-numeric and out-of-range texts all give no value here, so the callback is not
    // called.
    if (const std::optional<int> count = allowedQuestionsCount(text, allowed()))
        m_close(*count);
}

} // namespace tavrimo
