/*
 * Supplies predictable collaborators and sample data for tests of clinical cases: a shuffle with a
 * known order, a current course the test controls, and navigation that only writes down its calls.
 * A test hands these to the code it drives, then reads the recorded calls or pushes a new course
 * through the subject. The builders return plain values that a test may change before using them.
 * By default the sample case belongs to the course that is current, so the two agree until a test
 * changes one.
 */
#pragma once

#include "common/random_source.h"
#include "common/reactive/value_subject.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "multicases/screens/case/multi_cases_navigation.h"

#include "multicases/domain/multi_cases.h"
#include <QStringList>

#include <numeric>

namespace multi_cases_testing {

// Every order reversed, so a shuffle is known and still moves every answer.
class ReversingRandomSource final : public tavrimo::RandomSource {
public:
    QList<qsizetype> permutation(qsizetype size) override
    {
        QList<qsizetype> order(size);
        // Counting up from the back gives 3, 2, 1, 0 for size 4. With an odd size the middle index
        // keeps its place, and size 0 gives an empty list.
        std::iota(order.rbegin(), order.rend(), qsizetype(0));
        return order;
    }
};

// The current course, set by the test.
class FakeCurrentCourse final : public tavrimo::CourseUserDataRepository {
public:
    tavrimo::Stream<std::optional<tavrimo::CourseId>> defaultCourseId() override { return current.stream(); }
    QCoro::Task<> updateDefaultCourseId(tavrimo::CourseId courseId) override
    {
        // Goes through the same subject as a test's own `add`, so whoever watches the stream sees
        // both alike.
        current.add(courseId);
        co_return;
    }

    // Optional, so a test can add `std::nullopt` to stand for no course being chosen.
    tavrimo::ValueSubject<std::optional<tavrimo::CourseId>> current{
        std::optional(tavrimo::CourseId{QStringLiteral("therapy")})};
};

// Records where the case screens went, as "name argument".
class RecordingNavigation final : public tavrimo::MultiCasesNavigation {
public:
    void openLearn(const tavrimo::MultiCaseInfo &multiCase) override { went << "learn " + multiCase.id.id; }
    void openExam(const tavrimo::MultiCaseInfo &multiCase) override { went << "exam " + multiCase.id.id; }
    void openResults(const tavrimo::MultiCaseId &id) override { went << "results " + id.id; }
    void backToAnswers() override { went << QStringLiteral("answers"); }
    void closeExam() override { went << QStringLiteral("close exam"); }
    void openExplanation(const QString &explanation) override { went << "explanation " + explanation; }
    void openImage(const QUrl &source, const QString &) override { went << "image " + source.toString(); }
    QCoro::Task<bool> confirmLeavingExam() override
    {
        went << QStringLiteral("asked");
        co_return leaves;
    }
    void back() override { went << QStringLiteral("back"); }
    void openTopic(const tavrimo::MultiCasesTopicId &topicId) override
    {
        went << QStringLiteral("topic %1").arg(topicId.id);
    }
    void openSelectMode(const tavrimo::MultiCaseInfo &multiCase) override { went << "mode " + multiCase.id.id; }
    void openSearch() override { went << QStringLiteral("search"); }
    QCoro::Task<> offerCourseUpdate(tavrimo::CourseCheckUpdateResult result) override
    {
        went << QStringLiteral("offer update of tests %1, cases %2")
                    .arg(result.testsHaveUpdate)
                    .arg(result.multiCasesHaveUpdate);
        co_return;
    }

    // Calls in the order they came. Comparing the whole list also catches a call that should not
    // have happened.
    QStringList went;
    // What `confirmLeavingExam` answers. It is read at the time of the call, so a test sets it
    // before asking to leave.
    bool leaves = false;
};

// A question with `correct` right answers "Верно 1" … and `incorrect` wrong ones "Неверно 1" ….
inline tavrimo::MultiCaseQuestion caseQuestion(int id, int correct, int incorrect,
                                               std::optional<QString> result = std::nullopt)
{
    tavrimo::MultiCaseQuestion question;
    question.id = id;
    question.question = QStringLiteral("Вопрос %1:\nчто назначить?").arg(id);
    // Numbering starts at 1, and a count of 0 adds no answers of that kind.
    for (int i = 1; i <= correct; ++i)
        question.correctAnswers.push_back({QStringLiteral("Верно %1").arg(i), QStringLiteral("Потому что %1").arg(i)});
    for (int i = 1; i <= incorrect; ++i)
        question.incorrectAnswers.push_back(QStringLiteral("Неверно %1").arg(i));
    question.result = std::move(result);
    return question;
}

// A case of `questions` single-choice questions of one right and two wrong answers each.
inline tavrimo::MultiCaseInfo clinicalCase(int questions, QString id = QStringLiteral("case-7"))
{
    tavrimo::MultiCaseInfo info;
    // The same course id that `FakeCurrentCourse` starts with; change both together.
    info.id = {std::move(id), tavrimo::CourseId{QStringLiteral("therapy")}};
    info.number = 7;
    info.description.situation = QStringLiteral("Пациентка 54 лет обратилась к терапевту.");
    info.description.complaints = QStringLiteral("Жалобы на одышку при ходьбе.");
    info.description.historyOfDisease = QStringLiteral("Болеет около года.");
    info.description.historyOfLife = QStringLiteral("Работает бухгалтером.");
    info.description.status = QStringLiteral("Состояние удовлетворительное.");
    // Question ids run from 1. The spaces around the second line of each result are deliberate
    // padding.
    for (int i = 1; i <= questions; ++i)
        info.questions.push_back(caseQuestion(i, 1, 2, QStringLiteral("Результат %1\n  Пояснение  ").arg(i)));
    return info;
}

} // namespace multi_cases_testing
