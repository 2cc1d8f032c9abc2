#pragma once

#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"
#include "common/time/system_timer_source.h"
#include "courses/screens/catalogue/courses_fakes.h"
#include "data/repositories/repository_fixture.h"
#include "data/web/app_settings.h"
#include "data/web/network.h"
#include "data/web/trusted_roots.h"
#include "data/web/web_service.h"
#include "domain/progress_sync/progress_clock.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "multicases/data/multi_cases_repository.h"
#include "multicases/data/multi_cases_search_service.h"
#include "multicases/data/multi_cases_tables.h"
#include "multicases/multi_cases_fixtures.h"
#include "support/virtual_timer_source.h"

namespace multi_cases_testing {

inline const tavrimo::CourseId kTherapy{QStringLiteral("therapy")};
inline const tavrimo::CourseId kSurgery{QStringLiteral("surgery")};

// A case of the course with a condition that names its number and an optional diagnosis.
inline tavrimo::MultiCaseInfo listedCase(const tavrimo::CourseId &course, int number,
                                         std::optional<QString> diagnosis = std::nullopt)
{
    tavrimo::MultiCaseInfo info = clinicalCase(2, QStringLiteral("c%1").arg(number));
    info.id.courseId = course;
    info.number = number;
    info.description.situation = QStringLiteral("Пациент номер %1 обратился с жалобами на кашель.").arg(number);
    info.diagnosis = std::move(diagnosis);
    return info;
}

// Cases c1…c3 in "Пульмонология" (c1, c2, c3) and "Кардиология" (c3 and an id without a case).
inline tavrimo::MultiCases therapyCases()
{
    tavrimo::MultiCases content;
    content.version = 1;
    content.cases = {listedCase(kTherapy, 1, QStringLiteral("Внебольничная пневмония")),
                     listedCase(kTherapy, 2, QStringLiteral("Бронхиальная астма")), listedCase(kTherapy, 3)};
    content.topics = {{{1, kTherapy},
                       QStringLiteral("Пульмонология"),
                       QStringLiteral("Болезни органов дыхания"),
                       {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3")}},
                      {{2, kTherapy},
                       QStringLiteral("Кардиология"),
                       std::nullopt,
                       {QStringLiteral("c3"), QStringLiteral("missing")}}};
    return content;
}

// For the screens' tests: the offer itself is the holders' tests' concern.
inline QCoro::Task<> offerNothing(tavrimo::CourseCheckUpdateResult)
{
    co_return;
}

// The course's update check, answered when the test says.
class CheckingCourses final : public tavrimo::testing::FakeCoursesRepository {
public:
    QCoro::Task<tavrimo::CourseCheckUpdateOutcome> checkCourseUpdates(tavrimo::CourseId courseId) override
    {
        checked.append(courseId.id);
        auto answer = tavrimo::firstValue(answers.stream());
        tavrimo::CourseCheckUpdateOutcome outcome = co_await std::move(answer);
        co_return outcome;
    }

    tavrimo::EventSubject<tavrimo::CourseCheckUpdateOutcome> answers;
    QStringList checked;
};

// The case content, progress and favourites over an encrypted database in a temporary folder; content
// is stored as an install stores it and loaded into memory as opening the course does.
struct CaseListServices {
    void install(const tavrimo::CourseId &course, const tavrimo::MultiCases &content)
    {
        saveContent(course, content);
        testing_support::await(this->content.preloadCache(course));
    }

    // Stored only: the course's cases stay out of memory.
    void saveContent(const tavrimo::CourseId &course, const tavrimo::MultiCases &content)
    {
        db.run([course, content](tavrimo::SqlExecutor &e) {
            // The cases belong to an installed course.
            e.execute(QStringLiteral("INSERT OR IGNORE INTO courses_table VALUES (?1, 'Курс', 'Раздел', 'f.bin', 1, 0, "
                                     "1, 0, 0)"),
                      {course.id});
            tavrimo::multi_cases_tables::save(e, course, content);
        });
    }

    void saveProgress(const QString &caseId, tavrimo::MultiCaseMedal medal,
                      std::optional<tavrimo::MultiCaseExamResult> result = std::nullopt)
    {
        const tavrimo::MultiCaseId id{caseId, kTherapy};
        testing_support::await(progress.saveMedal(medal, id));
        if (result)
            testing_support::await(progress.saveBestExamResult(id, *result));
    }

    testing_support::RepositoryDatabase db;
    testing_support::CountingSyncTrigger trigger;
    tavrimo::VirtualTimerSource wall;
    tavrimo::ProgressClock clock{wall};
    tavrimo::MultiCasesUserProgressRepositoryImpl progress{db.database, trigger, clock};
    tavrimo::MultiCasesFavoritesRepositoryImpl favorites{db.database, trigger, clock};
    tavrimo::AppSettings settings{QStringLiteral("127.0.0.1:9")};
    tavrimo::SystemTimerSource timers;
    tavrimo::Network network{settings, timers};
    const tavrimo::TrustedRoots trustedRoots;
    tavrimo::WebService webService{settings, network, trustedRoots, std::chrono::milliseconds(2'000)};
    tavrimo::SearchMultiCasesService search;
    tavrimo::MultiCasesRepository content{webService, db.database, search};
    CheckingCourses courses;
    FakeCurrentCourse current;
};

} // namespace multi_cases_testing
