/*
 * Follows a course's questions from the content file to the reader: downloading parses the file
 * and stores it in the database, loadToCache reads the stored course into memory, and the load
 * calls answer from there. List reads wait for a running load, while reads by id go to the
 * database when the course is not the cached one. Most tests therefore install a course first and
 * then decide whether and when to load it. The failure tests check that a broken load or file
 * leaves the earlier cache or stored questions in place.
 */
#include "repository_fixture.h"

#include "data/content/content_errors.h"
#include "data/repositories/course_user_data_repository_impl.h"
#include "data/repositories/database_questions_repository.h"
#include "fake_server/content_server_test.h"
#include "fake_server/course_fixtures.h"
#include "quiz/data/disk_current_quiz_state_storage.h"

#include <QTemporaryDir>
#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

using namespace tavrimo;
using testing_support::await;

namespace {

// Only the id and the file name vary; the file name has to be one that the test server offers, or
// the download finds nothing.
Course course(const QString &id, const QString &fileName)
{
    return Course(CourseId{id}, QStringLiteral("Курс ") + id, QStringLiteral("Раздел"), fileName, 1, 0);
}

// Returns the content unencrypted: the parser test reads it directly, and a test that serves it
// has to go through putEncrypted.
QByteArray contentFile(int questionCount)
{
    const std::string bytes =
        testing_support::generateCourseContent(QStringLiteral("Курс"), questionCount).SerializeAsString();
    // The size is passed because serialized data can contain zero bytes, and the bytes are copied,
    // so the local string may end here.
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// Keeps the order of the list, so comparisons of its result check order as well as membership.
QList<int> idsOf(const QList<Question> &questions)
{
    QList<int> ids;
    for (const Question &question : questions)
        ids.append(question.id().id);
    return ids;
}

// What a question shows, its answers in id order: each read shuffles them anew.
QStringList contentOf(const QList<Question> &questions)
{
    QStringList content;
    for (const Question &question : questions) {
        // Sorts a copy, so the questions under test keep their shuffled order.
        QList<Answer> answers = question.answers();
        std::sort(answers.begin(), answers.end(), [](const Answer &a, const Answer &b) { return a.id() < b.id(); });
        // A question without an image gives an empty field here, so the later fields keep their
        // places.
        QStringList shown{question.id().courseId.id, QString::number(question.id().id),
                          QString::number(question.number()), question.text(), question.imageRef().value_or(QString())};
        // The sign records whether the answer is correct: a correct answer 3 becomes 3+ followed
        // by its text. A changed correct flag therefore shows up in the comparison.
        for (const Answer &answer : answers)
            shown << QString::number(answer.id()) + (answer.isCorrect() ? u'+' : u'-') + answer.text();
        content << shown.join(u'|');
    }
    return content;
}

class QuestionsCacheTest : public testing_support::ContentServerTest {
protected:
    // The last value leaves the course not current; a test that needs a current course sets it
    // separately.
    void addCourseRow(const QString &id)
    {
        db.run([id](SqlExecutor &e) {
            e.execute(QStringLiteral("INSERT INTO courses_table VALUES (?1, 'Курс', 'Раздел', 'f.bin', 1, 0, 0, 0, 0)"),
                      {id});
        });
    }
    // Fills the database but not the cache, so tests can look at the state between the download
    // and the load.
    void install(const Course &c)
    {
        addCourseRow(c.id().id);
        await(repository.downloadQuestions(c));
    }

    // Has to stay above repository, which takes a reference to the database inside it. The web
    // service and settings come from the base class and exist before both.
    testing_support::RepositoryDatabase db;
    DatabaseQuestionsRepository repository{webService, db.database, settings.velmoraUrl()};
    // The tests count on the server's files holding 120 questions for this course and 40 for the
    // next.
    const Course cardiology = course(QStringLiteral("cardiology"), QStringLiteral("cardiology_v3.bin"));
    const Course neurology = course(QStringLiteral("neurology"), QStringLiteral("neurology_v1.bin"));
};

} // namespace

TEST(QuestionsContentTest, BlocksCoverOneHundredPositionsEachAndTheRest)
{
    const CourseId id{QStringLiteral("c")};
    // The three cases are a short last block, an exact multiple that must not add an empty third
    // block, and a course without questions, which has no blocks.
    const struct {
        int questions;
        QList<std::pair<int, int>> blocks;
    } cases[] = {{237, {{1, 100}, {101, 200}, {201, 237}}}, {200, {{1, 100}, {101, 200}}}, {0, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.questions);
        const QuestionsContent content = questionsContentFromFile(contentFile(c.questions), id);
        QList<std::pair<int, int>> ranges;
        for (std::size_t i = 0; i < content.blocks.size(); ++i) {
            // Block ids are counted from 1 within the course, so the block at index 2 has id 3.
            EXPECT_EQ(content.blocks[i].id, std::int64_t(i + 1));
            ranges.append({int(content.blocks[i].startRange), int(content.blocks[i].endRange)});
        }
        EXPECT_EQ(ranges, c.blocks);
    }
    const QuestionsContent content = questionsContentFromFile(contentFile(237), id);
    // Of 237 questions the first two blocks take 200, so the third starts at 201 and holds the
    // remaining 37.
    EXPECT_EQ(content.blocks[2].questionIds.front(), 201);
    EXPECT_EQ(content.blocks[2].questionIds.size(), 37u);
    // Bytes that do not parse have to raise an error and must not pass for an empty course.
    EXPECT_THROW(questionsContentFromFile(QByteArray("\xff\xff\xff", 3), id), ContentFormatException);
}

TEST_F(QuestionsCacheTest, ServesEveryReadFromTheCacheInContentOrder)
{
    // With nothing loaded the list is empty and the pack is null; neither is an error.
    EXPECT_TRUE(await(repository.loadQuestions()).isEmpty());
    EXPECT_EQ(await(repository.loadQuestionPackInfo({1, cardiology.id(), false})), nullptr);

    install(cardiology);
    await(repository.loadToCache(cardiology.id()));
    const QList<Question> questions = await(repository.loadQuestions());
    ASSERT_EQ(questions.size(), 120);
    EXPECT_EQ(questions.first().id().id, 1);
    EXPECT_EQ(questions.last().id().id, 120);
    // Question 50 sits at index 49. Its image reference has to be a full address built on the
    // server's base URL.
    EXPECT_EQ(questions[49].imageRef(), settings.velmoraUrl() + QStringLiteral("/question_50.jpg"));
    EXPECT_FALSE(questions[0].imageRef());

    // A question of another course is looked up in the database (which does not hold it), not in this cache.
    const QList<QuestionId> asked{
        {5, cardiology.id()}, {999, cardiology.id()}, {3, CourseId{QStringLiteral("other")}}, {2, cardiology.id()}};
    // The result follows the order asked for, not the order of ids, and ids that are not found are
    // left out without a gap.
    EXPECT_EQ(idsOf(await(repository.loadQuestionsByIds(asked))), (QList<int>{5, 2}));

    const auto blocks = await(repository.loadRangeQuestionPacks());
    ASSERT_EQ(blocks.size(), 2);
    // The 120 questions split into positions 1 to 100 and 101 to 120, so the second block holds
    // 20.
    EXPECT_EQ(blocks[1]->start(), 101);
    EXPECT_EQ(blocks[1]->questions().size(), 20);
    const auto sections = await(repository.loadQuestionSections());
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sections[0]->subname(), QStringLiteral("Диагностика и лечение"));

    EXPECT_NE(await(repository.loadQuestionPackInfo({2, cardiology.id(), false})), nullptr);
    // The number 2 exists as a block, but the course has only one section, so the same number with
    // the section flag finds nothing.
    EXPECT_EQ(await(repository.loadQuestionPackInfo({2, cardiology.id(), true})), nullptr);
    const auto packs = await(repository.loadQuestionPackInformations(
        {{2, cardiology.id(), false}, {7, cardiology.id(), false}, {1, cardiology.id(), true}}));
    // Block 7 does not exist and is dropped, so the section asked for third moves up to index 1.
    ASSERT_EQ(packs.size(), 2);
    EXPECT_EQ(packs[0]->id().id, 2);
    EXPECT_TRUE(packs[1]->id().isSection);
}

// Before the course is cached (a restored quiz at start), reads by id go to the database and give what
// the cache gives later; no load is started or announced.
TEST_F(QuestionsCacheTest, ReadsByIdBeforeTheCourseIsCachedComeFromTheDatabaseInTheCachesForm)
{
    install(cardiology);
    QList<QString> announced;
    // Subscribed before the first read, so a load started by any of the reads below would be
    // recorded.
    const Subscription listening =
        repository.cacheLoadedEvents().subscribe([&](const CourseId &id) { announced.append(id.id); });
    const QList<QuestionId> asked{{50, cardiology.id()}, {999, cardiology.id()}, {3, cardiology.id()}};
    const QList<Question> read = await(repository.loadQuestionsByIds(asked));
    EXPECT_EQ(idsOf(read), (QList<int>{50, 3}));
    const QuestionsPackPtr block = await(repository.loadQuestionPackInfo({2, cardiology.id(), false}));
    ASSERT_NE(block, nullptr);
    const QuestionsPackPtr section = await(repository.loadQuestionPackInfo({1, cardiology.id(), true}));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(await(repository.loadQuestionPackInfo({7, cardiology.id(), false})), nullptr);
    // A list read would wait for a running load and return its questions, so an empty list shows
    // that the reads by id did not start one.
    EXPECT_TRUE(await(repository.loadQuestions()).isEmpty()) << "no load was started";
    EXPECT_TRUE(announced.isEmpty());

    await(repository.loadToCache(cardiology.id()));
    // The database read and the cache shuffle answers separately, so they are compared through
    // contentOf, which ignores answer order.
    EXPECT_EQ(contentOf(read), contentOf(await(repository.loadQuestionsByIds(asked))));
    const QuestionsPackPtr cachedBlock = await(repository.loadQuestionPackInfo({2, cardiology.id(), false}));
    EXPECT_EQ(block->name(), cachedBlock->name());
    EXPECT_EQ(contentOf(block->questions()), contentOf(cachedBlock->questions()));
    const QuestionsPackPtr cachedSection = await(repository.loadQuestionPackInfo({1, cardiology.id(), true}));
    EXPECT_EQ(section->name(), cachedSection->name());
    EXPECT_EQ(contentOf(section->questions()), contentOf(cachedSection->questions()));
}

// A load reads the course in steps so that other reads go between them; the steps join up in content
// order, and the lists asked for meanwhile wait for the whole course.
TEST_F(QuestionsCacheTest, ALoadInStepsKeepsContentOrderAndListsWaitForIt)
{
    const Course large = course(QStringLiteral("large"), QStringLiteral("large_v1.bin"));
    // The file has to be on the server before install downloads it. Its 2345 questions leave a
    // last block of 45, from 2301 to 2345.
    content->putEncrypted(QByteArray(testing_support::ContentStore::kCourseRoot) + "large_v1.bin", contentFile(2345));
    install(large);
    // Deliberately not awaited yet, so the list reads below are made while the load is under way.
    auto loading = repository.loadToCache(large.id());
    const QList<Question> questions = await(repository.loadQuestions());
    ASSERT_EQ(questions.size(), 2345);
    QList<int> expected(2345);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(idsOf(questions), expected);
    EXPECT_EQ(await(repository.loadRangeQuestionPacks()).last()->questions().size(), 45);
    // Finishes the load before the repository is destroyed, and would rethrow an error from it.
    await(std::move(loading));
}

TEST_F(QuestionsCacheTest, ARestoredQuizReadsOnlyItsOwnQuestionsWithoutLoadingTheCourse)
{
    install(cardiology);
    CourseUserDataRepositoryImpl courseUserData(db.database, [](const std::exception &, QVariantMap) {});
    // The storage is given this repository as well, so the current course is set before a quiz is
    // saved or restored.
    await(courseUserData.updateDefaultCourseId(cardiology.id()));
    QTemporaryDir cacheFolder;
    DiskCurrentQuizStateStorage storage(cacheFolder.path(), repository, courseUserData);
    // The ids are neither sorted nor adjacent, so the restored quiz has to keep the quiz's own
    // order and not the content order.
    const QList<Question> chosen =
        await(repository.loadQuestionsByIds({{7, cardiology.id()}, {110, cardiology.id()}, {1, cardiology.id()}}));
    ASSERT_EQ(chosen.size(), 3);
    // One question is answered and two are open, with the second as the current one, so answers
    // and position can both be checked after the restore.
    storage.save({cardiology.id(),
                  QuizTypeNonStop{},
                  {{chosen[0], 1}, {chosen[1], std::nullopt}, {chosen[2], std::nullopt}},
                  chosen[1].id(),
                  QuizTimerNoTimer{},
                  std::nullopt});

    bool courseLoaded = false;
    // A new listener also hears loads that finished earlier, so the flag staying false rules out a
    // load before this point too.
    const Subscription listening =
        repository.cacheLoadedEvents().subscribe([&](const CourseId &) { courseLoaded = true; });
    const std::optional<QuizStateInProgress> restored = await(storage.getCurrentQuizState());
    ASSERT_TRUE(restored);
    QList<Question> questions;
    for (const ExamQuestion &question : restored->examQuestions)
        questions.append(question.question);
    EXPECT_EQ(contentOf(questions), contentOf(chosen));
    EXPECT_EQ(restored->examQuestions[0].answerId, 1);
    EXPECT_EQ(restored->currentQuestionId, chosen[1].id());
    EXPECT_FALSE(courseLoaded) << "the start does not wait for the whole course";
}

TEST_F(QuestionsCacheTest, EachLoadShufflesTheAnswersAgain)
{
    install(cardiology);
    // Joins the answer ids of all questions into one list. Questions keep their content order, so
    // a difference can only come from the answers.
    const auto orderOf = [this] {
        QList<int> order;
        for (const Question &question : await(repository.loadQuestions()))
            for (const Answer &answer : question.answers())
                order.append(answer.id());
        return order;
    };
    await(repository.loadToCache(cardiology.id()));
    const QList<int> first = orderOf();
    await(repository.loadToCache(cardiology.id()));
    // With the answers of 120 questions in the list, two shuffles giving the same order by chance
    // is practically impossible.
    EXPECT_NE(orderOf(), first);
}

TEST_F(QuestionsCacheTest, ALoadAskedWhileAnotherRunsEndsWithTheAskedCourse)
{
    install(cardiology);
    install(neurology);
    // Neither load is awaited before the other is asked for, so the second request meets the first
    // one still running.
    auto first = repository.loadToCache(cardiology.id());
    auto second = repository.loadToCache(neurology.id());
    await(std::move(first));
    await(std::move(second));
    const QList<Question> questions = await(repository.loadQuestions());
    // The 40 questions belong to the course asked for last; a first load that finished late and
    // overwrote the cache would give 120.
    ASSERT_EQ(questions.size(), 40);
    EXPECT_EQ(questions.first().id().courseId, neurology.id());
}

TEST_F(QuestionsCacheTest, AFailedLoadFailsItsWaitersKeepsTheCacheAndTheNextCallLoadsAgain)
{
    install(cardiology);
    // Fills the cache with a good course first, so there is something that the failed load could
    // damage.
    await(repository.loadToCache(cardiology.id()));
    addCourseRow(QStringLiteral("broken"));
    // The answers of this row cannot be decoded, so the load fails while reading the question,
    // after the course row was found.
    db.run([](SqlExecutor &e) {
        e.execute(QStringLiteral("INSERT INTO questions_table (id, course_id, number, question_text, answers) "
                                 "VALUES (1, 'broken', 1, 'Вопрос', X'FFFFFF')"));
    });
    auto failing = repository.loadToCache(CourseId{QStringLiteral("broken")});
    // The second request joins while the first is pending, and its caller has to get the error too
    // instead of waiting forever.
    auto waiting = repository.loadToCache(CourseId{QStringLiteral("broken")});
    EXPECT_ANY_THROW(await(std::move(failing)));
    EXPECT_ANY_THROW(await(std::move(waiting)));
    // The cache still holds the 120 questions of the course loaded before.
    EXPECT_EQ(await(repository.loadQuestions()).size(), 120);

    db.run([](SqlExecutor &e) { e.execute(QStringLiteral("DELETE FROM questions_table WHERE course_id = 'broken'")); });
    // With the bad row gone the same course loads, so the earlier failure was not remembered. It
    // has no questions now, and the empty result replaces the old cache.
    await(repository.loadToCache(CourseId{QStringLiteral("broken")}));
    EXPECT_TRUE(await(repository.loadQuestions()).isEmpty());

    // Only finished loads are announced, and a late listener hears all of them in order.
    QList<QString> announced;
    const Subscription listening =
        repository.cacheLoadedEvents().subscribe([&](const CourseId &id) { announced.append(id.id); });
    // The list is filled during the subscription itself. The broken course appears once, for its
    // successful load only.
    EXPECT_EQ(announced, (QList<QString>{QStringLiteral("cardiology"), QStringLiteral("broken")}));
    await(repository.loadToCache(cardiology.id()));
    EXPECT_EQ(announced.size(), 3);
}

TEST_F(QuestionsCacheTest, ABadContentFileStoresNothingAndKeepsTheInstalledQuestions)
{
    install(cardiology);
    const QByteArray path = QByteArray(testing_support::ContentStore::kCourseRoot) + "cardiology_v3.bin";
    // The first case cuts the served bytes to 100; the second is encrypted as usual but holds no
    // course. Each replaces the file at the same path, so the cases do not add up.
    const struct {
        const char *name;
        std::function<void()> spoil;
    } cases[] = {
        {"truncated", [&] { content->put(path, content->serve(path).body.left(100)); }},
        {"garbage", [&] { content->putEncrypted(path, QByteArray("not a course file at all")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        // The course is already installed, so a download that cleared the old rows before checking
        // the new file would lose them.
        EXPECT_ANY_THROW(await(repository.downloadQuestions(cardiology)));
        // The old counts of 120 questions and 2 blocks show that the stored rows were neither
        // deleted nor partly replaced.
        EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM questions_table WHERE course_id = 'cardiology'")), 120);
        EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM range_packs_table WHERE course_id = 'cardiology'")), 2);
    }
}
