#pragma once

#include "common/reactive/event_subject.h"
#include "common/reactive/value_subject.h"
#include "practice/content/practice_data_repository.h"
#include "practice/domain/practice_question_frequencies_repository.h"
#include "practice/domain/practice_station_progress_repository.h"
#include "practice/model/practice_question_action.h"
#include "practice/quiz/practice_quiz_state_repository.h"
#include "practice/quiz/practice_router.h"
#include "support/practice_answers.h"

#include <QMap>

namespace practice_testing {

using namespace tavrimo;
using testing_support::rightAnswer;

// The practice content in memory: the questions of each station, in station order.
class FakePracticeContent final : public PracticeDataRepository {
public:
    // Keyed by station id and iterated in key order, which getAllStationQuestions relies on: with
    // stations 10 and 3 added in that order, the questions of 3 still come first.
    QMap<int, QList<PracticeQuizQuestionPtr>> stations;
    // The one course that has content. The getters answer any other id with nullopt or an empty
    // list, so a test sets this to the id its code asks with.
    CourseId course;
    std::optional<PracticeMainContent> mainContent;
    QHash<int, PracticeStationData> stationData;
    QList<CourseId> preloaded; // the courses preloadCache was asked for, in order

    QCoro::Task<bool> hasRemotePractice(CourseId) override { co_return true; }
    QCoro::Task<bool> hasPracticeUpdates(CourseId, std::optional<bool>) override { co_return false; }
    QCoro::Task<bool> downloadPracticeData(CourseId) override { co_return true; }
    QCoro::Task<> clearPractice(CourseId) override { co_return; }
    void removeLeftovers(const std::optional<QSet<CourseId>> &, const QSet<CourseId> &) override {}
    QCoro::Task<> preloadCache(CourseId courseId) override
    {
        preloaded.append(courseId);
        co_return;
    }
    std::optional<PracticeMainContent> getMainContent(const CourseId &courseId) const override
    {
        return courseId == course ? mainContent : std::nullopt;
    }
    std::optional<PracticeStationData> getStationData(const CourseId &courseId, int stationId) const override
    {
        // Checked first because value() would turn an unknown station into a default-constructed
        // one instead of nullopt.
        if (courseId != course || !stationData.contains(stationId))
            return std::nullopt;
        return stationData.value(stationId);
    }
    QList<PracticeQuizQuestionPtr> getStationQuestions(const CourseId &courseId, int stationId) const override
    {
        // A station that was not filled in gives an empty list, the same answer as a foreign
        // course.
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

    // For tests to emit on: nothing in this class does, and downloadPracticeData answers true
    // without announcing an update.
    EventSubject<CourseId> updated;
};

// How often each question was practised, in memory.
class FakePracticeFrequencies final : public PracticeQuestionFrequenciesRepository {
public:
    ValueSubject<QHash<PracticeQuestionId, int>> counts{{}};

    // The course is ignored, so listeners get the counts of whatever courses were incremented.
    Stream<QHash<PracticeQuestionId, int>> getQuestionFrequencies(CourseId) override { return counts.stream(); }
    QCoro::Task<> incrementFrequencyQuestion(QList<PracticeQuestionId> ids) override
    {
        // Works on a copy and publishes once after the loop. A missing id starts at 0 and
        // duplicates add up: ids A, A, B on an empty map give A = 2 and B = 1 in a single update.
        QHash<PracticeQuestionId, int> next = *counts.value();
        for (const PracticeQuestionId &id : ids)
            ++next[id];
        counts.add(next);
        co_return;
    }
    // Leaves `counts` as it is, as deleteEntry does, so a deletion cannot be observed through this
    // fake.
    QCoro::Task<> deleteFrequenciesForCourse(CourseId) override { co_return; }
    QCoro::Task<bool> hasAny() override { co_return !counts.value()->isEmpty(); }
    QCoro::Task<> deleteEntry(PracticeQuestionId) override { co_return; }
};

// The stations marked done, in memory; reads and writes fail on demand.
class FakeStationProgress final : public PracticeStationProgressRepository {
public:
    ValueSubject<QSet<PracticeStationId>> done{{}};
    // Affects isStationDone alone; watchDoneStationIds and hasAny keep answering.
    bool failReads = false;
    bool failWrites = false;
    int writes = 0;

    QCoro::Task<bool> isStationDone(CourseId courseId, int stationId) override
    {
        // Thrown inside a coroutine, so the error reaches the caller when the task is awaited, not
        // at the call.
        if (failReads)
            throw std::runtime_error("database is locked");
        co_return done.value()->contains({stationId, courseId});
    }
    Stream<QSet<PracticeStationId>> watchDoneStationIds(CourseId) override { return done.stream(); }
    QCoro::Task<> setStationDone(CourseId courseId, int stationId) override
    {
        // Counted before the failure, so `writes` includes attempts that threw and left `done`
        // unchanged.
        ++writes;
        if (failWrites)
            throw std::runtime_error("disk full");
        QSet<PracticeStationId> next = *done.value();
        // Marking the same station twice leaves one entry, yet the set is handed to the subject
        // again.
        next.insert({stationId, courseId});
        done.add(next);
        co_return;
    }
    QCoro::Task<> deleteAllForCourse(CourseId) override { co_return; }
    QCoro::Task<bool> hasAny() override { co_return !done.value()->isEmpty(); }
    QCoro::Task<> deleteEntry(PracticeStationId) override { co_return; }
};

// The saved quiz in memory, counting writes and removals.
class MemoryQuizStorage final : public CurrentPracticeQuizStateStorage {
public:
    // Set by a test to act as a quiz left from an earlier run; nullopt means there is none.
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
        // Counts calls, including those made when nothing was saved.
        ++clears;
    }
};

// Records the navigation; the finish confirmation answers `confirmFinish`.
class RecordingPracticeRouter final : public PracticeRouter {
public:
    // This and the other two confirm flags start as false, so exit, finish and link questions are
    // refused until a test says otherwise.
    bool confirmFinish = false;
    bool confirmExit = false;
    // The arguments of each finish question as {answered, total}: asking with 3 of 10 answered
    // appends {3, 10}.
    QList<std::pair<int, int>> finishQuestions;
    int quizOpenings = 0;
    int openingsWithoutQuestions = 0;
    int exitQuestions = 0;
    int closings = 0;
    int resultsOpenings = 0;
    int reviewOpenings = 0;

    QList<int> openedStations;
    QStringList documents;
    QStringList articles;
    int officialHints = 0;
    int preparationHints = 0;
    int linkQuestions = 0;
    bool confirmLink = false;

    QCoro::Task<> openStation(int stationId) override
    {
        // Returns at once, as the other page openings here do, so a caller awaiting the page goes
        // on as if it had already been closed.
        openedStations.append(stationId);
        co_return;
    }
    void openPracticeQuiz() override { ++quizOpenings; }
    void openPracticeQuizWithoutQuestions() override { ++openingsWithoutQuestions; }
    QCoro::Task<> openQuizResults() override
    {
        ++resultsOpenings;
        co_return;
    }
    QCoro::Task<> openDetailedQuizResults() override
    {
        ++reviewOpenings;
        co_return;
    }
    QCoro::Task<> openDocumentViewer(PracticeDocumentKind kind, QString title, QString url) override
    {
        // Stored as "kind title url" with the kind as its enum number, such as "1 Title address".
        // Title and address go in through one arg() call, so a "%3" inside the title is not
        // replaced.
        documents.append(QStringLiteral("%1 %2 %3").arg(int(kind)).arg(title, url));
        co_return;
    }
    QCoro::Task<> openArticlesViewer(QString title, QString url) override
    {
        articles.append(title + u' ' + url);
        co_return;
    }
    QCoro::Task<> showOfficialDocumentHintDialog() override
    {
        ++officialHints;
        co_return;
    }
    QCoro::Task<> showTavrimoPreparationHintDialog() override
    {
        ++preparationHints;
        co_return;
    }
    QCoro::Task<bool> confirmExternalLink() override
    {
        ++linkQuestions;
        co_return confirmLink;
    }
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

} // namespace practice_testing
