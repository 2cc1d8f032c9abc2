#pragma once

#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"
#include "common/reactive/value_subject.h"
#include "courses/screens/packs/question_screens_navigation.h"
#include "domain/user_progress/change_question_favorite_use_case.h"
#include "fake_content.h"
#include "fake_progress.h"

#include <QCoroTask>
#include <QStringList>
#include <memory>
#include <variant>

namespace packs_testing {

using namespace tavrimo;
using namespace quiz_testing;

inline const CourseId kCourse{QStringLiteral("course")};

// Records the quizzes, searches, pictures and hints the screens asked for.
class RecordingNavigation final : public QuestionScreensNavigation {
public:
    QList<QuizType> quizzes;
    QList<QuestionsPackId> searches;
    QStringList images;
    QList<LearnQuestionsHint> hints;

    QCoro::Task<> startQuiz(QuizType type) override
    {
        quizzes.append(type);
        co_return;
    }
    void openPackSearch(QuestionsPackId packId) override { searches.append(packId); }
    void openImage(const QString &address) override { images.append(address); }
    QCoro::Task<> showHint(LearnQuestionsHint hint) override
    {
        hints.append(hint);
        co_return;
    }
};

// Holds a task until the test opens the gate; every task waiting then goes on.
class Gate {
public:
    static QCoro::Task<> pass(std::shared_ptr<Gate> gate)
    {
        auto waiting = firstValue(gate->m_opened.stream());
        co_await std::move(waiting);
    }
    void open() { m_opened.add(true); }

private:
    EventSubject<bool> m_opened;
};

// The marks of one course in memory.
struct Progress {
    FakeFavoritesRepository favorites;
    FakeMistakesRepository mistakes;
    FakePacksProgressRepository packs;
    std::shared_ptr<ChangeQuestionFavoriteUseCase> changeFavorite =
        std::make_shared<ChangeQuestionFavoriteUseCase>(favorites);
};

inline QuestionId questionId(int id)
{
    return QuestionId{id, kCourse};
}

inline QSet<QuestionId> ids(std::initializer_list<int> numbers)
{
    QSet<QuestionId> set;
    for (int n : numbers)
        set.insert(questionId(n));
    return set;
}

// The question ids of a list of cards, in order.
template <typename Cells>
QList<int> idsOf(const Cells &cells)
{
    QList<int> numbers;
    if (cells) {
        for (const auto &cell : *cells)
            numbers.append(cell.question.id().id);
    }
    return numbers;
}

} // namespace packs_testing
