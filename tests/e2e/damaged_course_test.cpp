/*
 * Damages one stored question of an installed course and checks both ways out that the next start
 * offers: downloading the course again or removing it. Each test first runs installAndDamage in a
 * session of its own, then starts a second one and reaches the dialog through
 * clickTheDamagedCourse. The damaged question was marked as a mistake beforehand, and isMistake
 * shows at the end that this progress outlived the repair or the removal.
 */
#include "e2e_fixture.h"

#include "app/services/app_services.h"
#include "common/reactive/first_value.h"
#include "components/navigation/navigator.h"
#include "data/db/schema/velmora_database.h"
#include "domain/repositories/courses_repository.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"
#include "support/await.h"

#include <QTest>

using testing_support::await;

namespace e2e {
namespace {

using namespace tavrimo;

const CourseId kRepairedCourse{QStringLiteral("cardiology")};

class DamagedCourseTest : public EndToEndTest {
protected:
    // Installs the course, marks its first question a mistake and damages that question's stored answers;
    // returns the question.
    QuestionId installAndDamage()
    {
        // This session ends when the function returns, so the test's own session has to read the
        // damaged row from the stored data.
        AppSession first(options());
        first.start();
        pickCourse(first, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        const QuestionId damaged = await(first.services().questionsRepository().loadQuestions()).at(0).id();
        await(first.services().mistakesRepository().addQuestionToMistakes({damaged}));
        // Writes past the repositories, straight into the table. The answers become a single byte,
        // 0xff, and the row is matched by question and course together.
        await(first.services().velmoraDatabase().doInBackground([damaged](SqlExecutor &e) {
            e.execute(QStringLiteral("UPDATE questions_table SET answers = x'ff' WHERE id = ?1 AND course_id = ?2"),
                      {std::int64_t(damaged.id), damaged.courseId.id});
        }));
        return damaged;
    }

    // The next start cannot open the course and shows the catalogue, where the course is still installed;
    // a click on it asks what to do.
    static void clickTheDamagedCourse(AppSession &session)
    {
        session.waitForPage(QStringLiteral("SectionsListPage"));
        session.click(QStringLiteral("Кардиология"));
        session.waitForPage(QStringLiteral("DamagedCourseDialog"));
    }

    static bool isMistake(AppSession &session, const QuestionId &question)
    {
        // Asks by course id, so it also works once the course is no longer installed.
        return await(firstValue(session.services().mistakesRepository().mistakes(kRepairedCourse))).contains(question);
    }
};

TEST_F(DamagedCourseTest, ACourseWithADamagedAnswerListIsDownloadedAgainAndKeepsItsProgress)
{
    const QuestionId damaged = installAndDamage();
    AppSession restarted(options());
    restarted.start();
    restarted.resize({800, 600});
    clickTheDamagedCourse(restarted);
    settleForPicture(restarted);
    restarted.shoot(QStringLiteral("damaged_course_dialog"));

    // Escape dismisses the question and changes nothing; a second click asks again.
    QTest::keyClick(&restarted.window(), Qt::Key_Escape);
    // Waiting for the catalogue and the dialog again proves that Escape closed the first dialog
    // without changing the choice on offer.
    clickTheDamagedCourse(restarted);

    restarted.click(QStringLiteral("Загрузить заново"));
    waitForCourseHome(restarted);

    const QList<Question> questions = await(restarted.services().questionsRepository().loadQuestions());
    // Searched by id, so the check does not depend on the order of questions after the new
    // download.
    const auto again = std::find_if(questions.begin(), questions.end(),
                                    [&](const Question &question) { return question.id() == damaged; });
    ASSERT_NE(again, questions.end());
    EXPECT_FALSE(again->answers().isEmpty());
    EXPECT_TRUE(isMistake(restarted, damaged));
    EXPECT_TRUE(restarted.qmlWarnings().isEmpty()) << restarted.qmlWarnings().join(u'\n').toStdString();
}

TEST_F(DamagedCourseTest, ACourseWithADamagedAnswerListCanBeRemovedAfterTheConfirmation)
{
    const QuestionId damaged = installAndDamage();
    AppSession restarted(options());
    restarted.start();
    clickTheDamagedCourse(restarted);

    restarted.click(QStringLiteral("Удалить"));
    // Both dialogs have a button with this label. Waiting for the confirmation first makes the
    // second click land there.
    restarted.waitForPage(QStringLiteral("RemoveCourseConfirmationDialog"));
    restarted.click(QStringLiteral("Удалить"));
    restarted.waitForPage(QStringLiteral("SectionsListPage"));

    // The catalogue may be shown before the removal is finished, so the list of downloaded courses
    // is polled.
    waitUntil([&] { return await(restarted.services().coursesRepository().getDownloadedCourses()).isEmpty(); },
              QStringLiteral("the course's removal"));
    EXPECT_TRUE(isMistake(restarted, damaged));
    EXPECT_TRUE(restarted.qmlWarnings().isEmpty()) << restarted.qmlWarnings().join(u'\n').toStdString();
}

} // namespace
} // namespace e2e
