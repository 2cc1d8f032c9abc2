#pragma once

#include "common/reactive/stream.h"
#include "multicases/domain/multi_case_exam.h"
#include "multicases/domain/multi_cases.h"

#include <QCoroTask>
#include <QSet>
#include <stdexcept>

namespace tavrimo {

class CourseUserDataRepository;
class MultiCasesUserProgressRepositoryImpl;
class RandomSource;
class TaskExamRepository;

// The medal needs a current course.
class CourseIdNotFound : public std::runtime_error {
public:
    CourseIdNotFound() : std::runtime_error("no current course") {}
};

// Starts an exam of the case, replacing whatever exam is held. A case without questions is
// completed at once with nothing answered, so no empty exam ever waits for an answer.
class StartTaskExamInteractor {
public:
    StartTaskExamInteractor(TaskExamRepository &repository, RandomSource &random);
    void run(const MultiCaseInfo &multiCase);

private:
    TaskExamRepository &m_repository;
    RandomSource &m_random;
};

// Records the chosen answers of the question on screen; after the last one the exam is completed
// and its result stored when it beats the stored best.
class AskTaskExamQuestionInteractor {
public:
    AskTaskExamQuestionInteractor(TaskExamRepository &repository, MultiCasesUserProgressRepositoryImpl &progress);
    // Answers only while `questionId` is the question on screen: a second press meant for a
    // question already answered never answers the next one.
    QCoro::Task<> run(int questionId, QSet<int> selected);

private:
    TaskExamRepository &m_repository;
    MultiCasesUserProgressRepositoryImpl &m_progress;
};

// The exam as the screens see it; nothing until an exam has started.
class CurrentExamStateInteractor {
public:
    explicit CurrentExamStateInteractor(TaskExamRepository &repository);
    Stream<MultiCaseExamCurrentState> run() const;

private:
    TaskExamRepository &m_repository;
};

// The medal of the finished exam, stored when it is higher than the stored one; the write ends before
// the medal is returned.
class CalcMultiCaseMedalInteractor {
public:
    CalcMultiCaseMedalInteractor(MultiCasesUserProgressRepositoryImpl &progress, CourseUserDataRepository &courses,
                                 CurrentExamStateInteractor currentExam);
    // This attempt's medal, also when a higher one is stored. Throws CourseIdNotFound.
    QCoro::Task<MultiCaseMedal> run(MultiCaseId id);

private:
    MultiCasesUserProgressRepositoryImpl &m_progress;
    CourseUserDataRepository &m_courses;
    CurrentExamStateInteractor m_currentExam;
};

class GetMultiCaseBestExamResultInteractor {
public:
    explicit GetMultiCaseBestExamResultInteractor(MultiCasesUserProgressRepositoryImpl &progress);
    QCoro::Task<std::optional<MultiCaseExamResult>> run(MultiCaseId id);

private:
    MultiCasesUserProgressRepositoryImpl &m_progress;
};

} // namespace tavrimo
