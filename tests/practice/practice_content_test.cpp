/*
 * Follows practice content from a protobuf message through the mapper into domain data, then into
 * a keyed file on disk, through the repository that downloads it from a local test server, and at
 * last into a running quiz. Most expected ids and counts come from the one message
 * standardPractice builds, so a change there moves numbers in many tests. A second storage object
 * over the same folder plays the next start of the program: it shares the files but has nothing in
 * memory until its cache is loaded.
 */
#include "data/content/xor_crypto.h"
#include "data/web/web_service_errors.h"
#include "fake_server/content_server_test.h"
#include "fake_server/practice_fixtures.h"
#include "practice/content/practice_data_domain_mapper.h"
#include "practice/practice_data_repository_impl.h"
#include "practice/practice_file_storage_impl.h"
#include "practice/quiz/answer_practice_question.h"
#include "practice/quiz/practice_quiz_interactors.h"
#include "practice/quiz/practice_quiz_state_repository_impl.h"
#include "practice/quiz/start_practice_quiz_interactor.h"
#include "practice_fakes.h"
#include "quiz/fakes/fake_content.h"
#include "support/await.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace practice_content_test {

using namespace tavrimo;
using testing_support::await;
using testing_support::ServerFault;

const CourseId kCourse{QStringLiteral("cardiology")};
// 64 bytes is the length the storage accepts; a key of 63 makes its constructor throw.
const QByteArray kKey(64, 'p');

// Flattens the mixed list of stations and group notes into strings, so that one comparison checks
// kind, order and numbering together. A note gets its entryIndex in brackets, as in "[1]
// Неотложные состояния", while a station's title is taken as it is. An item holding neither kind
// makes std::get throw.
QStringList itemTexts(const PracticeMainContent &content)
{
    QStringList texts;
    for (const PracticeStationsItem &item : content.items) {
        if (const auto *station = std::get_if<PracticeStationItem>(&item))
            texts.append(station->title);
        else
            texts.append(QStringLiteral("[%1] ").arg(std::get<PracticeGroupNoteItem>(item).entryIndex)
                         + std::get<PracticeGroupNoteItem>(item).note);
    }
    return texts;
}

// Keeps the order of the questions, so comparisons made with it check order as well as membership.
QList<int> idsOf(const QList<PracticeQuizQuestionPtr> &questions)
{
    QList<int> ids;
    for (const PracticeQuizQuestionPtr &question : questions)
        ids.append(question->id);
    return ids;
}

TEST(PracticeContentMapping, StationsAndGroupsAreNumberedInContentOrder)
{
    // The hash is given with surrounding blanks and a line break to show that the mapper trims it.
    const PracticeCourseContent content =
        buildPracticeCourseContent(testing_support::standardPractice(QStringLiteral("  v1 \n")), kCourse);
    EXPECT_EQ(content.hash, QStringLiteral("v1"));
    // A group uses up one number, and its stations count beneath it: station 1, then the group as
    // 2 with stations 2.1 and 2.2, then station 3. The note's entryIndex counts from zero, so the
    // group numbered 2 carries index 1.
    EXPECT_EQ(itemTexts(content.mainContent),
              (QStringList{QStringLiteral("1. Базовая сердечно-лёгочная реанимация"),
                           QStringLiteral("[1] Неотложные состояния"), QStringLiteral("2.1 Экстренная помощь"),
                           QStringLiteral("2.2 Физикальное обследование"), QStringLiteral("3. Сбор жалоб и анамнеза")}))
        << "the empty entry takes no number";
    // Five items are listed, but the group note is not a station, so the count is 4.
    EXPECT_EQ(content.mainContent.stationsCount, 4);
    EXPECT_EQ(content.stationsById.value(12).label, QStringLiteral("Станция 2.1"));
    EXPECT_EQ(content.stationsById.value(14).label, QStringLiteral("Станция 3"));
    EXPECT_EQ(content.stationOrder, (QList<int>{11, 12, 13, 14}));
    EXPECT_EQ(content.mainContent.osceDocument.title, QStringLiteral("Перечень станций"));
}

// The source of a test decides whether it feeds quizzes. Station 11 has a tavrimo test and so has
// questions, while the only material of station 14 is official and its question list stays empty.
TEST(PracticeContentMapping, MaterialsAreSortedByWhatTheyHoldAndQuestionsComeFromOwnTestsOnly)
{
    const PracticeCourseContent content =
        buildPracticeCourseContent(testing_support::standardPractice(QStringLiteral("v1")), kCourse);
    const PracticeStationData first = content.stationsById.value(11);
    ASSERT_EQ(first.officialMaterials.size(), 2);
    EXPECT_TRUE(std::holds_alternative<PracticeStationDocument>(first.officialMaterials.at(0)));
    EXPECT_TRUE(std::holds_alternative<PracticeStationVideo>(first.officialMaterials.at(1)));
    ASSERT_EQ(first.materials.size(), 2);
    EXPECT_EQ(first.materials.at(0).checklistId, QStringLiteral("cpr-basic"));
    EXPECT_EQ(first.materials.at(1).type, PracticeStationMaterialType::test);
    EXPECT_EQ(first.materials.at(1).source, PracticeMaterialSource::tavrimo);

    const PracticeStationData last = content.stationsById.value(14);
    ASSERT_EQ(last.materials.size(), 1);
    EXPECT_EQ(last.materials.at(0).source, PracticeMaterialSource::official);
    EXPECT_TRUE(content.questionsByStationId.value(14).isEmpty()) << "the official test feeds no quiz";
}

// A question that needs more answers than it offers can never be completed, so it is dropped
// during mapping and a quiz never meets it.
TEST(PracticeContentMapping, QuestionsThatCouldNeverBeSubmittedAreLeftOut)
{
    const PracticeCourseContent content =
        buildPracticeCourseContent(testing_support::standardPractice(QStringLiteral("v1")), kCourse);
    const QList<PracticeQuizQuestionPtr> questions = content.questionsByStationId.value(11);
    EXPECT_EQ(idsOf(questions), (QList<int>{101, 102, 103, 104}))
        << "105 has more slots than answers, 106 more left items than right ones";
    // A dynamic_cast of a pointer gives null for another question type, so the assertion after it
    // catches a wrong type before the pointer is used.
    const auto *multi = dynamic_cast<const MultiChoicePracticeQuizQuestion *>(questions.at(1).get());
    ASSERT_TRUE(multi);
    EXPECT_EQ(multi->correctAnswerIds, (QList<int>{1, 2, 4})) << "repeats collapse";
    const auto *pairs = dynamic_cast<const MatchPairsPracticeQuizQuestion *>(questions.at(3).get());
    ASSERT_TRUE(pairs);
    EXPECT_EQ(pairs->correctRightByLeftId, (QList<PracticeMatchPair>{{1, 1}, {2, 2}})) << "a later pair wins";
}

TEST(PracticeContentMapping, AnEmptyDocumentIsNoDocumentAndAMessageWithoutHashIsNoContent)
{
    proto::practice::PracticeData data = testing_support::standardPractice(QStringLiteral("v1"));
    data.mutable_osce_document()->set_title("");
    data.mutable_osce_document()->set_url("");
    const PracticeCourseContent content = buildPracticeCourseContent(data, kCourse);
    EXPECT_TRUE(content.mainContent.osceDocument.title.isEmpty());
    EXPECT_TRUE(content.mainContent.osceDocument.url.isEmpty());

    // The hash is judged after trimming, so three spaces count as no hash, and the mapper throws
    // instead of returning content without a version.
    data.set_hash("   ");
    EXPECT_THROW(buildPracticeCourseContent(data, kCourse), PracticeContentFormatError);
}

class PracticeFileStorageTest : public ::testing::Test {
protected:
    std::shared_ptr<const proto::practice::PracticeData> standard(const QString &hash = QStringLiteral("v1"))
    {
        return std::make_shared<const proto::practice::PracticeData>(testing_support::standardPractice(hash));
    }
    // Gives the name only when the folder holds exactly one file. With none, or with a temporary
    // file left beside the real one, it gives an empty string and the comparison in the test
    // fails.
    QString onlyFile() const
    {
        const QStringList names = QDir(folder.path()).entryList(QDir::Files);
        return names.size() == 1 ? names.first() : QString();
    }

    // Has to be declared before the storage, which takes its path on construction. Destruction
    // runs the other way round, so the storage is gone before the folder is deleted.
    QTemporaryDir folder;
    PracticeFileStorageImpl files{folder.path(), kKey};
};

TEST_F(PracticeFileStorageTest, SavedContentIsServedAndReadBackByTheNextProcess)
{
    await(files.savePracticeData(kCourse, standard()));
    EXPECT_EQ(files.getStoredPracticeHash(kCourse), QStringLiteral("v1"));
    // Questions come station by station: 101 to 104 from station 11, then 201 from station 12,
    // then 202.
    EXPECT_EQ(idsOf(files.getAllStationQuestions(kCourse)), (QList<int>{101, 102, 103, 104, 201, 202}));

    PracticeFileStorageImpl nextStart(folder.path(), kKey);
    EXPECT_FALSE(nextStart.getMainContent(kCourse)) << "nothing is read before the load";
    await(nextStart.loadCache(kCourse));
    ASSERT_TRUE(nextStart.getMainContent(kCourse));
    EXPECT_EQ(nextStart.getMainContent(kCourse)->stationsCount, 4);
    EXPECT_EQ(idsOf(nextStart.getStationQuestions(kCourse, 12)), (QList<int>{201}));
    // An unknown station is no error: the question list is empty and there is no station data.
    EXPECT_TRUE(nextStart.getStationQuestions(kCourse, 99).isEmpty());
    EXPECT_FALSE(nextStart.getStationData(kCourse, 99));
}

TEST_F(PracticeFileStorageTest, ACourseIdStaysOneFileNameInsideTheFolder)
{
    const CourseId awkward{QStringLiteral("../курс 1/a")};
    await(files.savePracticeData(awkward, standard()));
    // The id is percent-encoded: each slash becomes %2F, the space %20, and Cyrillic letters their
    // UTF-8 bytes, as к becomes %D0%BA. The dots stay, but without a separator after them they are
    // just part of the name. A file written into another folder would make onlyFile return an
    // empty string.
    EXPECT_EQ(onlyFile(), QStringLiteral("practice_..%2F%D0%BA%D1%83%D1%80%D1%81%201%2Fa.bin"));
}

TEST_F(PracticeFileStorageTest, AFileThatCannotBeReadIsDeletedAndAnEmptyOneKept)
{
    await(files.savePracticeData(kCourse, standard()));
    // The name depends on the course alone, so this path stays right for each later save, even one
    // made with another key.
    const QString path = QDir(folder.path()).filePath(onlyFile());
    struct Case {
        const char *what;
        std::function<void()> spoil;
        bool kept;
    };
    // Each spoil works on a freshly saved file, and kept tells whether that file should still
    // exist after a load. No case may yield content; only the empty file is left in place.
    const Case cases[] = {
        {"written with another key",
         [&] {
             PracticeFileStorageImpl other(folder.path(), QByteArray(64, 'q'));
             await(other.savePracticeData(kCourse, standard()));
         },
         false},
        {"cut short",
         [&] {
             QFile file(path);
             file.open(QIODevice::ReadWrite);
             file.resize(file.size() / 2);
         },
         false},
        {"above the size cap",
         [&] {
             QFile file(path);
             file.open(QIODevice::ReadWrite);
             // Growing the file to one byte past the limit is the smallest size that has to be
             // refused.
             file.resize(PracticeFileStorageImpl::kMaxFileSize + 1);
         },
         false},
        {"empty",
         [&] {
             QFile file(path);
             file.open(QIODevice::WriteOnly | QIODevice::Truncate);
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Puts a good file back first, since the case before has damaged or deleted it.
        await(files.savePracticeData(kCourse, standard()));
        c.spoil();
        // A new storage is needed because the one that saved still serves the content from memory,
        // which would hide what the load made of the file.
        PracticeFileStorageImpl nextStart(folder.path(), kKey);
        await(nextStart.loadCache(kCourse));
        EXPECT_FALSE(nextStart.getMainContent(kCourse));
        EXPECT_EQ(QFile::exists(path), c.kept);
    }
}

TEST_F(PracticeFileStorageTest, AMessageWithoutHashLeavesTheStoredContent)
{
    await(files.savePracticeData(kCourse, standard()));
    // Comparing the raw bytes from before and after shows that the refused save left the file
    // itself alone, not just the hash reported for it.
    const QByteArray before = *files.read(kCourse);
    EXPECT_THROW(await(files.savePracticeData(kCourse, standard(QStringLiteral(" ")))), PracticeContentFormatError);
    EXPECT_EQ(*files.read(kCourse), before);
    EXPECT_EQ(files.getStoredPracticeHash(kCourse), QStringLiteral("v1"));
}

// What an install or a write that the process did not live to finish leaves goes; what a course installed or
// downloading has stays.
TEST_F(PracticeFileStorageTest, LeftoversOfCoursesNotInstalledAreRemoved)
{
    const CourseId installed{QStringLiteral("cardiology")};
    // Stored as practice_neuro%2Flogy.bin, which covers a file name that differs from the course
    // id.
    const CourseId uninstalled{QStringLiteral("neuro/logy")};
    const CourseId downloading{QStringLiteral("surgery")};
    for (const CourseId &course : {installed, uninstalled, downloading})
        await(files.savePracticeData(course, standard()));
    const QDir dir(folder.path());
    const auto touch = [&](const QString &name) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    // A storage name with a further suffix plays a write that was cut off. The one for cardiology
    // has to go, as no download of that course is running, while the one for surgery may still be
    // in use and stays.
    touch(QStringLiteral("practice_cardiology.bin.Ab12Cd"));
    touch(QStringLiteral("practice_surgery.bin.Ab12Cd"));
    // Does not have the name of a practice file, so the clean-up must leave it.
    touch(QStringLiteral("notes.txt"));

    // The first set holds installed courses, the second those downloading. Surgery is only in the
    // second, which is enough to keep both of its files; the neuro/logy course is in neither and
    // loses its file.
    files.removeLeftovers(QSet<CourseId>{installed}, {downloading});

    EXPECT_EQ(
        dir.entryList(QDir::Files, QDir::Name),
        (QStringList{"notes.txt", "practice_cardiology.bin", "practice_surgery.bin", "practice_surgery.bin.Ab12Cd"}));
    EXPECT_TRUE(files.getMainContent(installed));
    // Removal also clears the content held in memory, so a removed course is not served until the
    // next start.
    EXPECT_FALSE(files.getMainContent(uninstalled));
}

TEST(PracticeFileStorage, AKeyOfAnotherLengthIsRefused)
{
    EXPECT_THROW(PracticeFileStorageImpl(QDir::tempPath(), QByteArray(63, 'k')), std::invalid_argument);
}

// Puts a repository on top of the storage and the test server. Tests change what the server
// offers, call the repository, and then look at the result through it or directly through the
// storage.
class PracticeRepositoryTest : public testing_support::ContentServerTest {
protected:
    // Replaces only the index, not the data file. An update check can thus meet a new hash while
    // the content on offer is still the old one.
    void serveIndex(const QString &hash)
    {
        content->putEncrypted("/tavrimo/practice/cardiology/index.bin",
                              QByteArray::fromStdString(testing_support::practiceIndex(hash).SerializeAsString()));
    }
    void serveData(const QString &hash)
    {
        content->putEncrypted("/tavrimo/practice/cardiology/data.bin",
                              QByteArray::fromStdString(testing_support::standardPractice(hash).SerializeAsString()));
    }

    QTemporaryDir folder;
    PracticeFileStorageImpl files{folder.path(), kKey};
    // Built over the storage above, so a test can check there what a download stored or removed.
    PracticeDataRepositoryImpl repository{webService, files};
};

TEST_F(PracticeRepositoryTest, ADownloadStoresTheContentAndAnnouncesTheCourse)
{
    QList<CourseId> announced;
    const Subscription listening =
        repository.onPracticeUpdated().subscribe([&](const CourseId &id) { announced.append(id); });
    EXPECT_TRUE(await(repository.downloadPracticeData(kCourse)));
    EXPECT_EQ(announced, QList<CourseId>{kCourse});
    EXPECT_EQ(idsOf(repository.getStationQuestions(kCourse, 11)), (QList<int>{101, 102, 103, 104}));
    ASSERT_TRUE(files.read(kCourse));

    serveData(QStringLiteral("  "));
    EXPECT_THROW(await(repository.downloadPracticeData(kCourse)), ContentFormatException) << "a file without hash";
    EXPECT_TRUE(repository.getMainContent(kCourse)) << "the previous content stays";
    // The failed download announced nothing, so listeners are not told to reload content that has
    // not changed.
    EXPECT_EQ(announced.size(), 1);

    // A missing data file is an answer, not a failure: the call returns false and the stored
    // content goes from memory and disk. The file without a hash, above, throws instead and leaves
    // the stored content alone.
    content->remove("/tavrimo/practice/cardiology/data.bin");
    EXPECT_FALSE(await(repository.downloadPracticeData(kCourse)));
    EXPECT_FALSE(repository.getMainContent(kCourse)) << "the server dropped the practice";
    EXPECT_FALSE(files.read(kCourse));
}

// A page open before the stored practice was read (it is read beside a restored quiz) hears of it once it is.
TEST_F(PracticeRepositoryTest, ReadingTheStoredPracticeAtStartAnnouncesTheCourseOnce)
{
    await(repository.downloadPracticeData(kCourse));
    // Has its own empty memory over the same folder, so the content can only come from the file
    // the first repository wrote.
    PracticeFileStorageImpl nextFiles(folder.path(), kKey);
    PracticeDataRepositoryImpl nextStart{webService, nextFiles};
    QList<CourseId> announced;
    const Subscription listening =
        nextStart.onPracticeUpdated().subscribe([&](const CourseId &id) { announced.append(id); });
    EXPECT_FALSE(nextStart.getMainContent(kCourse));
    await(nextStart.preloadCache(kCourse));
    EXPECT_TRUE(nextStart.getMainContent(kCourse));
    // The second preload finds the content already in memory and must not announce it again, so
    // the list still holds one entry.
    await(nextStart.preloadCache(kCourse));
    EXPECT_EQ(announced, QList<CourseId>{kCourse});
}

TEST_F(PracticeRepositoryTest, OnlyAMissingIndexOrAnEmptyHashMeansNoPractice)
{
    await(repository.downloadPracticeData(kCourse));
    // For one server answer, updateWithPractice is the result expected when the check is passed
    // true, updateWithout when it is passed nullopt, and remote that of hasRemotePractice.
    struct Case {
        const char *what;
        std::function<void()> serve;
        bool updateWithPractice;
        bool updateWithout;
        bool remote;
    };
    // With v1 stored and v1 on the server, a check passed true finds nothing new, but one passed
    // nullopt reports an update because the server has a practice at all. When the index is gone
    // or its hash is blank, it turns round: true gives an update, as the practice was dropped, and
    // nullopt gives none. A failure gives false throughout, so a broken server is never mistaken
    // for a removed practice.
    const Case cases[] = {
        {"the same hash", [] {}, false, true, true},
        {"a new hash", [&] { serveIndex(QStringLiteral("v2")); }, true, true, true},
        {"no index", [&] { server.setFault("/tavrimo/practice/", {ServerFault::Kind::NotFound}); }, true, false, false},
        {"an empty hash", [&] { serveIndex(QStringLiteral(" ")); }, true, false, false},
        {"a server failure", [&] { server.setFault("/tavrimo/practice/", {ServerFault::Kind::ServerErrorPage}); },
         false, false, false},
        {"a file that does not decrypt", [&] { server.setFault("/tavrimo/practice/", {ServerFault::Kind::Garbage}); },
         false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The index and the faults are reset before the case sets its own answer, as both would
        // otherwise carry over from the case before.
        serveIndex(QStringLiteral("v1"));
        server.clearFaults();
        c.serve();
        EXPECT_EQ(await(repository.hasPracticeUpdates(kCourse, true)), c.updateWithPractice);
        EXPECT_EQ(await(repository.hasPracticeUpdates(kCourse, std::nullopt)), c.updateWithout);
        EXPECT_EQ(await(repository.hasRemotePractice(kCourse)), c.remote);
    }
}

TEST_F(PracticeRepositoryTest, AnOfflineCheckOffersNoUpdate)
{
    await(repository.downloadPracticeData(kCourse));
    const Network offline(settings, timers, offlineLookup());
    const WebService offlineService(settings, offline, trustedRoots, std::chrono::milliseconds(2'000));
    // Shares the storage with the online repository, so the downloaded content is there while the
    // network is not.
    PracticeDataRepositoryImpl offlineRepository(offlineService, files);
    // The check turns the lost connection into "no update", while the download passes it on as an
    // exception. Neither touches the stored content.
    EXPECT_FALSE(await(offlineRepository.hasPracticeUpdates(kCourse, true)));
    EXPECT_THROW(await(offlineRepository.downloadPracticeData(kCourse)), NoInternetConnectionException);
    EXPECT_TRUE(files.getMainContent(kCourse));
}

TEST_F(PracticeRepositoryTest, StoredPracticeIsComparedEvenBeforeItIsLoaded)
{
    await(repository.downloadPracticeData(kCourse));
    PracticeFileStorageImpl nextStart(folder.path(), kKey);
    PracticeDataRepositoryImpl fresh(webService, nextStart);
    // No cache load has run here, so the stored hash has to be read from the file; treating it as
    // absent would offer an update on every start.
    EXPECT_FALSE(await(fresh.hasPracticeUpdates(kCourse, true))) << "the file's hash is the server's";
}

// Runs the quiz to its end: choice questions answered wrongly, the others rightly. Gives the ids of
// the questions not judged right.
QList<int> runToResults(PracticeQuizStateRepository &state, PracticeQuestionFrequenciesRepository &frequencies)
{
    const PracticeQuestionTypeDomainRegistry registry = PracticeQuestionTypeDomainRegistry::standard();
    for (;;) {
        // Read anew on each turn because the interactors below replace the state. The pointer
        // taken from it is valid only as long as this copy lives.
        const PracticeQuizState current = state.getCurrentState();
        const auto *running = std::get_if<PracticeQuizInProgressState>(&current);
        if (!running)
            break;
        const PracticeQuizQuestionPtr question = running->session->currentQuestion(*running->content);
        for (const PracticeQuestionAction &action : practice_testing::rightAnswer(*question)) {
            const bool choice = std::holds_alternative<ChoiceAnswerAction>(action);
            // The id -1 matches no answer, which makes a choice question wrong. The number of
            // actions stays the same, so a question with three right answers receives -1 three
            // times.
            DispatchPracticeQuestionActionInteractor(state, registry).run(choice ? ChoiceAnswerAction{-1} : action);
        }
        AskPracticeQuestionInteractor asking(state, registry, PracticeQuizActionsProvider(frequencies));
        // Awaited before moving on, so that the answer is judged and counted while its question is
        // still the current one.
        await(asking.run());
        // After the last question this ends the quiz, and the loop leaves on its next turn.
        DispatchPracticeQuizActionInteractor(state).run(NextQuestionAction{});
    }
    // Throws if the quiz left the running state for anything but completion.
    const auto end = std::get<PracticeQuizCompletedState>(state.getCurrentState());
    QList<int> failed;
    for (const PracticeQuizQuestionPtr &question : end.content->questions) {
        // A question never judged has no isCorrect value and counts as failed.
        if (!end.session->progressFor(question->id)->isCorrect.value_or(false))
            failed.append(question->id);
    }
    return failed;
}

TEST_F(PracticeRepositoryTest, DownloadedPracticeRunsAsAQuizAndItsCorrectionWork)
{
    ASSERT_TRUE(await(repository.downloadPracticeData(kCourse)));
    practice_testing::FakePracticeFrequencies frequencies;
    practice_testing::MemoryQuizStorage storage;
    PracticeQuizStateRepositoryImpl state(storage);
    quiz_testing::FakeCourseUserDataRepository course;
    // The start interactor takes this repository for its course data, so the downloaded course is
    // made current before it runs.
    course.current.add(kCourse);
    StartPracticeQuizInteractor start({.content = repository,
                                       .shuffler = PracticeQuizQuestionShuffler(),
                                       .state = state,
                                       .rareQuestions = GetRarePracticeQuestionsInteractor(frequencies, repository),
                                       .courseUserData = course,
                                       .registry = PracticeQuestionTypeDomainRegistry::standard()});

    ASSERT_TRUE(await(start.run(PracticeQuizTypeAllStations{})));
    // Four questions of station 11 together with 201 and 202.
    EXPECT_EQ(std::get<PracticeQuizInProgressState>(state.getCurrentState()).content->questions.size(), 6);
    QList<int> failed = runToResults(state, frequencies);
    // The quiz order is shuffled, so the ids are sorted before they are compared. Those left are
    // the choice questions; 103 and 104 were answered rightly.
    std::sort(failed.begin(), failed.end());
    EXPECT_EQ(failed, (QList<int>{101, 102, 201, 202}));
    // Right and wrong answers alike count as one practice of the question.
    for (const int id : {101, 102, 103, 104, 201, 202})
        EXPECT_EQ(frequencies.counts.value()->value(PracticeQuestionId{id, kCourse}), 1) << id;

    // Built from the four failed ids, so the second quiz has four questions instead of six.
    const PracticeQuizTypeCorrectionWork correction{failed};
    ASSERT_TRUE(await(start.run(correction)));
    const auto again = std::get<PracticeQuizInProgressState>(state.getCurrentState());
    EXPECT_EQ(again.content->questions.size(), failed.size());
    runToResults(state, frequencies);
    // After sorting, the first failed id is 101. It has now been asked twice, yet its count stays
    // at 1.
    EXPECT_EQ(frequencies.counts.value()->value(PracticeQuestionId{failed.value(0), kCourse}), 1)
        << "a correction work counts no practice";
}

} // namespace practice_content_test
