#pragma once

#include "common/reactive/event_subject.h"
#include "common/reactive/value_subject.h"
#include "domain/repositories/user_data/practice_question_frequencies_repository.h"
#include "practice/content/practice_data_repository.h"
#include "practice/model/practice_question_action.h"
#include "practice/quiz/practice_quiz_state_repository.h"
#include "practice/quiz/practice_router.h"

#include <QMap>

namespace practice_testing {

using namespace tavrimo;

// The practice content in memory: the questions of each station, in station order.
class FakePracticeContent final : public PracticeDataRepository {
public:
    QMap<int, QList<PracticeQuizQuestionPtr>> stations;
    CourseId course;

    QCoro::Task<bool> hasRemotePractice(CourseId) override { co_return true; }
    QCoro::Task<bool> hasPracticeUpdates(CourseId, std::optional<bool>) override { co_return false; }
    QCoro::Task<bool> downloadPracticeData(CourseId) override { co_return true; }
    QCoro::Task<> clearPractice(CourseId) override { co_return; }
    QCoro::Task<> preloadCache(CourseId) override { co_return; }
    std::optional<PracticeMainContent> getMainContent(const CourseId &) const override { return std::nullopt; }
    std::optional<PracticeStationData> getStationData(const CourseId &, int) const override { return std::nullopt; }
    QList<PracticeQuizQuestionPtr> getStationQuestions(const CourseId &courseId, int stationId) const override
    {
        return courseId == course ? stations.value(stationId) : QList<PracticeQuizQuestionPtr>{};
    }
    QList<PracticeQuizQuestionPtr> getAllStationQuestions(const CourseId &courseId) const override
    {
        QList<PracticeQuizQuestionPtr> all;
        if (courseId == course) {
            for (const QList<PracticeQuizQuestionPtr> &questions : stations)
                all.append(questions);
        }
        return all;
    }
    Stream<CourseId> onPracticeUpdated() const override { return updated.stream(); }

    EventSubject<CourseId> updated;
};

// How often each question was practised, in memory.
class FakePracticeFrequencies final : public PracticeQuestionFrequenciesRepository {
public:
    ValueSubject<QHash<PracticeQuestionId, int>> counts{{}};

    Stream<QHash<PracticeQuestionId, int>> getQuestionFrequencies(CourseId) override { return counts.stream(); }
    QCoro::Task<> incrementFrequencyQuestion(QList<PracticeQuestionId> ids) override
    {
        QHash<PracticeQuestionId, int> next = *counts.value();
        for (const PracticeQuestionId &id : ids)
            ++next[id];
        counts.add(next);
        co_return;
    }
    QCoro::Task<> deleteFrequenciesForCourse(CourseId) override { co_return; }
    QCoro::Task<bool> hasAny() override { co_return !counts.value()->isEmpty(); }
    QCoro::Task<> deleteEntry(PracticeQuestionId) override { co_return; }
};

// The saved quiz in memory, counting writes and removals.
class MemoryQuizStorage final : public CurrentPracticeQuizStateStorage {
public:
    std::optional<PracticeQuizInProgressState> saved;
    int saves = 0;
    int clears = 0;

    void save(const PracticeQuizInProgressState &state) override
    {
        saved = state;
        ++saves;
    }
    QCoro::Task<std::optional<PracticeQuizInProgressState>> getCurrentQuizState() override { co_return saved; }
    void clear() override
    {
        saved.reset();
        ++clears;
    }
};

// Records the navigation; the finish confirmation answers `confirmFinish`.
class RecordingPracticeRouter final : public PracticeRouter {
public:
    bool confirmFinish = false;
    bool confirmExit = false;
    QList<std::pair<int, int>> finishQuestions;
    int quizOpenings = 0;
    int exitQuestions = 0;
    int closings = 0;
    int resultsOpenings = 0;

    QCoro::Task<> openStation(int) override { co_return; }
    void openPracticeQuiz() override { ++quizOpenings; }
    QCoro::Task<> openQuizResults() override
    {
        ++resultsOpenings;
        co_return;
    }
    QCoro::Task<> openDocumentViewer(PracticeDocumentKind, QString, QString) override { co_return; }
    QCoro::Task<> openArticlesViewer(QString, QString) override { co_return; }
    QCoro::Task<> showOfficialDocumentHintDialog() override { co_return; }
    QCoro::Task<> showTavrimoPreparationHintDialog() override { co_return; }
    QCoro::Task<bool> confirmExternalLink() override { co_return false; }
    void closePage() override { ++closings; }
    QCoro::Task<bool> confirmQuizExit() override
    {
        ++exitQuestions;
        co_return confirmExit;
    }
    QCoro::Task<bool> confirmQuizFinish(int answered, int total) override
    {
        finishQuestions.append({answered, total});
        co_return confirmFinish;
    }
};

// The edits that answer a question rightly.
inline QList<PracticeQuestionAction> rightAnswer(const PracticeQuizQuestion &question)
{
    if (const auto *single = dynamic_cast<const SingleChoicePracticeQuizQuestion *>(&question))
        return {ChoiceAnswerAction{single->correctAnswerId}};
    if (const auto *multi = dynamic_cast<const MultiChoicePracticeQuizQuestion *>(&question)) {
        QList<PracticeQuestionAction> actions;
        for (const int id : multi->correctAnswerIds)
            actions.append(ChoiceAnswerAction{id});
        return actions;
    }
    if (const auto *ordering = dynamic_cast<const OrderingPracticeQuizQuestion *>(&question)) {
        QList<PracticeQuestionAction> actions;
        for (const int id : ordering->correctOrderIds)
            actions.append(OrderingTapAnswerAction{id});
        return actions;
    }
    QList<PracticeQuestionAction> actions;
    for (const PracticeMatchPair &pair :
         dynamic_cast<const MatchPairsPracticeQuizQuestion &>(question).correctRightByLeftId)
        actions.append(MatchPairsPairSelectedAction{pair.leftId, pair.rightId});
    return actions;
}

} // namespace practice_testing
