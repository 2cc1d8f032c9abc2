/*
 * Loads the mistakes of the current course and offers shares of them as shortcuts. load() waits
 * for the course id and then for the set of question ids, whose size becomes the upper limit of
 * the count. The result is emitted once, through showLoaded(), which also judges the text already
 * typed.
 */
#include "quiz/screens/sheets/choice_mistakes_questions_count_cubit.h"

#include "common/reactive/first_value.h"
#include "domain/repositories/user_data/mistakes_repository.h"

namespace tavrimo {

ChoiceMistakesQuestionsCountCubit::ChoiceMistakesQuestionsCountCubit(CourseUserDataRepository &courseUserData,
                                                                     MistakesRepository &mistakes, CloseWithCount close,
                                                                     QObject *parent)
    : QuestionsCountHolder(std::move(close), parent),
      m_courseUserData(courseUserData),
      m_mistakes(mistakes)
{
    notifyListSeparately(&ChoiceMistakesQuestionsCountCubit::countShortcuts,
                         &ChoiceMistakesQuestionsCountCubit::countShortcutsChanged);
}

QVariantList ChoiceMistakesQuestionsCountCubit::countShortcuts() const
{
    QVariantList out;
    // Each shortcut becomes a map so that QML can read it by key; the keys must match those
    // documented at the property.
    for (const ChoiceMistakesQuestionsCountShortcut &shortcut : state().countShortcuts)
        out << QVariantMap{{QStringLiteral("count"), shortcut.count}, {QStringLiteral("percent"), shortcut.percent}};
    return out;
}

QCoro::Task<> ChoiceMistakesQuestionsCountCubit::load()
{
    const LoadToken token = startLoad();
    // Taken before the first co_await, so the later read does not need this object to be alive.
    MistakesRepository &mistakes = m_mistakes;
    auto reading = countSheetCourseId(m_courseUserData);
    const CourseId courseId = co_await std::move(reading);
    auto readingMistakes = firstValue(mistakes.mistakes(courseId));
    const QSet<QuestionId> all = co_await std::move(readingMistakes);
    // An outdated load stops here, before it touches the state.
    if (!token.isCurrent())
        co_return;
    // Copied only after the waits, so text typed meanwhile is kept.
    ChoiceMistakesQuestionsCountState next = state();
    next.mistakesCount = int(all.size());
    next.countShortcuts = mistakeCountShortcuts(next.mistakesCount);
    showLoaded(next);
}

} // namespace tavrimo

#include "moc_choice_mistakes_questions_count_cubit.cpp"
