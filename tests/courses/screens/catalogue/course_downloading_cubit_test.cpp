/*
 * Drives the holders behind the download and update pages by feeding events into the fake
 * repository's shared subject and reading back headings, phase texts and side effects. A finished
 * download opens the course through the navigation; an update that finishes, fails or is cancelled
 * reloads two caches, and it calls the close callback on finishing or stopping. A cubit has to
 * exist before an event is reported, since constructing it is what requests the stream.
 */
#include "common/files/write_file_whole.h"
#include "courses/screens/catalogue/course_downloading_cubit.h"
#include "courses_fakes.h"
#include "data/content/content_errors.h"
#include "data/db/sqlite/database_error.h"
#include "data/web/web_service_errors.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

using Phase = CourseDownloadingPhase;

class CourseDownloadingCubitTest : public ::testing::Test {
protected:
    std::unique_ptr<CourseDownloadingCubit> download()
    {
        // The callback only counts, so a test can tell a page closed once from one closed twice or
        // not at all.
        return std::make_unique<CourseDownloadingCubit>(course("c", "Кардиология"), repository, navigation,
                                                        [this] { ++closed; });
    }

    std::unique_ptr<CourseUpdatingCubit> update(bool tests, bool multiCases, bool practice)
    {
        // The flags go in as tests, multi-cases, practice. The repository method takes them in
        // another order, and the fake puts them back into this one for comparison.
        return std::make_unique<CourseUpdatingCubit>(course("c", "Кардиология"), repository, tests, multiCases,
                                                     practice, [this] { ++closed; });
    }

    void report(CourseDownloadEvent event) { repository.events->add(std::move(event)); }
    // A plain runtime_error belongs to none of the specific error types, so it stands for a
    // failure of unknown cause.
    void fail() { report(CourseDownloadFailed{std::make_exception_ptr(std::runtime_error("offline"))}); }

    FakeCoursesRepository repository;
    FakeCoursesNavigation navigation;
    int closed = 0;
};

TEST_F(CourseDownloadingCubitTest, ADownloadShowsEachPhaseThenOpensTheCourse)
{
    const auto cubit = download();
    EXPECT_EQ(cubit->heading(), "Загружаем специальность \"Кардиология\"");
    // The first text is read before any event, so two reported phases yield three texts: tests is
    // the phase a download starts in.
    QStringList texts{cubit->phaseText()};
    for (Phase phase : {Phase::multiCasesDownloading, Phase::practiceDownloading}) {
        report(phase);
        texts.append(cubit->phaseText());
    }
    EXPECT_EQ(texts, (QStringList{"Загружаем тесты...", "Загружаем задачи...", "Загружаем станции..."}));
    EXPECT_TRUE(navigation.calls.isEmpty());
    report(CourseDownloadFinished{});
    EXPECT_EQ(navigation.calls, QStringList{"open c"});
}

TEST_F(CourseDownloadingCubitTest, AFailedDownloadNeverOpensTheCourseAndCanBeRetried)
{
    const auto cubit = download();
    fail();
    EXPECT_TRUE(cubit->failed());
    EXPECT_EQ(cubit->heading(), "Специальность \"Кардиология\" не загружена");
    EXPECT_TRUE(cubit->canRetry());
    EXPECT_TRUE(navigation.calls.isEmpty());

    cubit->retry();
    EXPECT_FALSE(cubit->failed());
    EXPECT_EQ(cubit->heading(), "Загружаем специальность \"Кардиология\"");
    // One start came from the constructor and one from the retry. Both streams come from the same
    // subject, so the finish reported next reaches the retried download.
    EXPECT_EQ(repository.downloadsStarted, 2);
    report(CourseDownloadFinished{});
    EXPECT_EQ(navigation.calls, QStringList{"open c"});
}

TEST_F(CourseDownloadingCubitTest, AFailedDownloadNamesItsCause)
{
    const QString connection =
        "Не удалось загрузить специальность. Проверьте подключение к интернету и попробуйте снова.";
    const QString server = "Не удалось загрузить специальность: ошибка сервера. Попробуйте позже.";
    const QString damaged = "Файл специальности повреждён. Попробуйте позже.";
    const QString notFound = "Не удалось загрузить специальность: файл не найден на сервере. Попробуйте позже.";
    const QString diskFull =
        "Недостаточно места на диске: специальность не загружена. Освободите место и попробуйте снова.";
    // The text is chosen by the exception's type and, within a type, by its cause: a
    // FileWriteError with EFBIG counts as a full disk, while EACCES gives the general text. The
    // last row shows that the message is not consulted, since a runtime_error saying "disk full"
    // also gets the general text.
    const struct {
        std::exception_ptr error;
        QString text;
    } cases[] = {
        {std::make_exception_ptr(NoInternetConnectionException()), connection},
        {std::make_exception_ptr(ContentTransferException("превышено время ожидания ответа")), connection},
        {std::make_exception_ptr(ResourceNotFoundException()), notFound},
        {std::make_exception_ptr(ContentServerException(500)), server},
        {std::make_exception_ptr(ContentDecryptionException()), damaged},
        {std::make_exception_ptr(ContentFormatException()), damaged},
        {std::make_exception_ptr(DatabaseError("database or disk is full", 13, DatabaseError::Cause::diskFull)),
         diskFull},
        // The practice is stored in a file of its own.
        {std::make_exception_ptr(FileWriteError("cannot write practice_c.bin: File too large", EFBIG)), diskFull},
        {std::make_exception_ptr(FileWriteError("cannot write practice_c.bin: Permission denied", EACCES)),
         "Не удалось загрузить специальность. Попробуйте снова."},
        {std::make_exception_ptr(std::runtime_error("disk full")),
         "Не удалось загрузить специальность. Попробуйте снова."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // A fresh cubit for each row, destroyed at the end of the pass, so no failure carries over
        // to the next one.
        const auto cubit = download();
        report(CourseDownloadFailed{c.error});
        EXPECT_TRUE(cubit->failed());
        EXPECT_EQ(cubit->failureText(), c.text);
    }
}

TEST_F(CourseDownloadingCubitTest, AfterCancellingNothingTheDownloadReportsHasAnEffect)
{
    const auto cubit = download();
    cubit->onStopLoading();
    EXPECT_EQ(closed, 1);
    // The page leaving closes its holder.
    cubit->close();
    // The subject still accepts events after the cubit is closed, so these would change the phase
    // or open the course if the subscription were still acted on.
    report(Phase::practiceDownloading);
    report(CourseDownloadFinished{});
    EXPECT_EQ(cubit->phaseText(), "Загружаем тесты...");
    EXPECT_TRUE(navigation.calls.isEmpty());
}

TEST_F(CourseDownloadingCubitTest, AnUpdateStartsAtItsFirstFlaggedPartThenReloadsTheCachesAndClosesItsPage)
{
    struct Case {
        bool tests, multiCases, practice;
        const char *first;
    };
    // Parts are taken in the order tests, multi-cases, practice, and the first flagged one sets
    // the opening text. With only multi-cases flagged the page starts at that part; with nothing
    // flagged it starts straight at the saving text.
    for (const Case &c :
         {Case{true, true, true, "Обновляем тесты..."}, Case{false, true, false, "Обновляем задачи..."},
          Case{false, false, true, "Обновляем станции..."}, Case{false, false, false, "Сохранение данных..."}}) {
        // The fixture lives through the whole loop, so what the previous pass recorded has to go
        // before the exact counts below can hold.
        closed = 0;
        repository.preloaded.clear();
        repository.casesPreloaded.clear();
        const auto cubit = update(c.tests, c.multiCases, c.practice);
        EXPECT_EQ(cubit->phaseText(), c.first);
        EXPECT_EQ(repository.updateFlags, (QList<bool>{c.tests, c.multiCases, c.practice}));
        report(Phase::updating);
        EXPECT_EQ(cubit->phaseText(), "Сохранение данных...");
        // Saving is still part of the update; only the finish event may close the page.
        EXPECT_EQ(closed, 0);
        report(CourseDownloadFinished{});
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(repository.preloaded, QStringList{"c"});
        EXPECT_EQ(repository.casesPreloaded, QStringList{"c"});
    }
}

TEST_F(CourseDownloadingCubitTest, AFailedUpdateSaysSoReloadsTheCachesAndStaysUntilClosed)
{
    const auto cubit = update(true, false, false);
    EXPECT_EQ(cubit->heading(), "Обновляем специальность \"Кардиология\"");
    fail();
    EXPECT_TRUE(cubit->failed());
    EXPECT_EQ(cubit->heading(), "Специальность \"Кардиология\" не обновлена");
    EXPECT_FALSE(cubit->canRetry());
    EXPECT_FALSE(cubit->failureText().isEmpty());
    // The caches are reloaded at the moment of failure, while the page is still open, not when the
    // user closes it.
    EXPECT_EQ(repository.preloaded, QStringList{"c"});
    EXPECT_EQ(closed, 0);
    cubit->onStopLoading();
    EXPECT_EQ(closed, 1);
    // Closing after the failure adds no second reload; a repeat would make the list hold "c"
    // twice.
    EXPECT_EQ(repository.preloaded, QStringList{"c"});
    EXPECT_EQ(repository.casesPreloaded, QStringList{"c"});
}

TEST_F(CourseDownloadingCubitTest, ACancelledUpdateReloadsTheCachesOnce)
{
    const auto cubit = update(true, true, false);
    cubit->onStopLoading();
    cubit->close();
    // A finish arriving after the cancellation must neither call the close callback again nor
    // reload the caches a second time.
    report(CourseDownloadFinished{});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(repository.preloaded, QStringList{"c"});
    EXPECT_EQ(repository.casesPreloaded, QStringList{"c"});
}

} // namespace
} // namespace tavrimo::testing
