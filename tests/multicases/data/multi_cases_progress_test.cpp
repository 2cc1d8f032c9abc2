/*
 * Runs the progress and favourites repositories and the import of earlier progress against a test
 * database, with a sync trigger that counts its notices. Writes go through the repositories and
 * are read back through their watched values, while raw SQL sets up or inspects what these do not
 * expose, such as the dirty flag. The import tests build on the same fixture: they fill an
 * in-memory box, run the import and read the rows back through the progress repository. A flag in
 * the settings decides whether an import does anything.
 */
#include "data/repositories/repository_fixture.h"
#include "data/user/repositories/user_settings_repository_impl.h"
#include "domain/progress_sync/progress_clock.h"
#include "multicases/data/multi_cases_legacy_import.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "support/in_memory_key_value_box.h"
#include "support/virtual_timer_source.h"

#include <gtest/gtest.h>

using namespace tavrimo;
using testing_support::await;
using testing_support::latest;

namespace {

const MultiCaseId kProgressCase{QStringLiteral("7"), CourseId{QStringLiteral("cardiology")}};

// The members are built in declaration order: the clock takes the timer source, and the
// repositories take the database, the trigger and the clock, so these must stay above them.
class MultiCasesProgressTest : public ::testing::Test {
protected:
    std::int64_t rows(const QString &table) { return db.count(QStringLiteral("SELECT COUNT(*) FROM ") + table); }

    testing_support::RepositoryDatabase db;
    testing_support::CountingSyncTrigger trigger;
    VirtualTimerSource wall;
    ProgressClock clock{wall};
    MultiCasesUserProgressRepositoryImpl progress{db.database, trigger, clock};
    MultiCasesFavoritesRepositoryImpl favorites{db.database, trigger, clock};
};

TEST_F(MultiCasesProgressTest, AMedalAndABestResultEachKeepTheOther)
{
    EXPECT_EQ(latest(progress.getMedal(kProgressCase)), MultiCaseMedal::none);
    // The first save creates the row with a result and no medal, so the medal still reads as none.
    // The later saves alternate between the two values to show that neither overwrites the other.
    await(progress.saveBestExamResult(kProgressCase, {3, 4}));
    EXPECT_EQ(latest(progress.getMedal(kProgressCase)), MultiCaseMedal::none);
    await(progress.saveMedal(MultiCaseMedal::gold, kProgressCase));
    EXPECT_EQ(latest(progress.getMedal(kProgressCase)), MultiCaseMedal::gold);
    await(progress.saveBestExamResult(kProgressCase, {4, 4}));
    EXPECT_EQ(latest(progress.watchUserProgress(kProgressCase.courseId)),
              (std::vector<MultiCaseUserProgress>{{kProgressCase, MultiCaseMedal::gold, MultiCaseExamResult{4, 4}}}));
    EXPECT_EQ(await(progress.getBestExamResult(kProgressCase)), (MultiCaseExamResult{4, 4}));
    // One notice for each of the three saves; the reads in between give none.
    EXPECT_EQ(trigger.notices, 3);
    EXPECT_TRUE(latest(progress.watchUserProgress(CourseId{QStringLiteral("neurology")})).empty());
}

TEST_F(MultiCasesProgressTest, ARemovedFavouriteKeepsADirtyRowForTheSync)
{
    EXPECT_FALSE(await(favorites.hasAny()));
    await(favorites.addToFavorites(kProgressCase));
    EXPECT_EQ(latest(favorites.favorites(kProgressCase.courseId)), QSet<MultiCaseId>{kProgressCase});
    await(favorites.removeFromFavorites(kProgressCase));
    // Clears the flag behind the repository's back, as if the row had been synchronised. Without
    // this the row would still be dirty from the earlier calls, and the second removal would prove
    // nothing.
    db.run([](SqlExecutor &e) { e.execute(QStringLiteral("UPDATE multi_cases_favorites_table SET is_dirty = 0")); });
    await(favorites.removeFromFavorites(kProgressCase));
    EXPECT_TRUE(latest(favorites.favorites(kProgressCase.courseId)).isEmpty());
    // True although the favourites are empty: the row of the removed case remains and counts.
    EXPECT_TRUE(await(favorites.hasAny()));
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM multi_cases_favorites_table WHERE is_dirty = 1 AND "
                                      "is_favorite = 0")),
              1);
    // One addition and two removals. Removing a case that is already removed still marks its row
    // and gives a notice.
    EXPECT_EQ(trigger.notices, 3);
}

// Adds the earlier box and the settings to the repositories, so imported rows are checked through
// the same reads as rows saved normally.
class MultiCasesLegacyImportTest : public MultiCasesProgressTest {
protected:
    QCoro::Task<KeyValueBox *> openLegacy()
    {
        // Counted before the possible failure, so an attempt that fails to open the box counts
        // too.
        ++opened;
        if (!legacyBoxOpens)
            throw std::runtime_error("the box cannot be read");
        co_return &legacy;
    }
    void runImport()
    {
        // A new import object for each run, as at each start of the application: only the stored
        // settings flag can tell a later run that the work is done. A failed import does not throw
        // out of here, so the tests look at the flag instead.
        MultiCasesLegacyImport import(
            db.database, [this] { return openLegacy(); }, settings, clock);
        await(import.init());
    }
    std::vector<MultiCaseUserProgress> imported(const QString &courseId)
    {
        return latest(progress.watchUserProgress(CourseId{courseId}));
    }

    InMemoryKeyValueBox legacy{QStringLiteral("tasks_user_info")};
    InMemoryKeyValueBox settingsBox{QStringLiteral("user_settings")};
    UserSettingsRepositoryImpl settings{settingsBox};
    bool legacyBoxOpens = true;
    int opened = 0;
};

TEST_F(MultiCasesLegacyImportTest, ImportsEveryReadableEntryAndSkipsTheRest)
{
    // A key is a field name, a course id and a case id joined by underscores. The course id may
    // contain underscores itself, so the case id is what follows the last one:
    // "medal_therapy_full_12" is case 12 of "therapy_full". The medal and the result of one case
    // must end up in a single row.
    const std::pair<const char *, QVariant> entries[] = {
        {"medal_therapy_full_12", 3},
        {"latestExamResult_therapy_full_12", QStringLiteral(R"({"correctCount": 9, "allCount": 12})")},
        {"medal_cardiology_1", 4}, // no such medal
        {"latestExamResult_cardiology_2", QString()}, // never finished
        {"complexity_cardiology_3", 2}, // a row without medal or result
        {"medal_cardiology_4", QStringLiteral("gold")}, // not a number: skipped
        {"latestExamResult_cardiology_5", QStringLiteral("{\"correctCount\": 1}")}, // incomplete: skipped
        {"latestExamResult_cardiology_6", QStringLiteral("not json")}, // skipped
        {"medal_nocase", 1}, // no case id: skipped
        {"streak_cardiology_7", 1}, // not case progress
    };
    for (const auto &[key, value] : entries)
        await(legacy.put(QString::fromLatin1(key), value));
    runImport();

    EXPECT_EQ(imported(QStringLiteral("therapy_full")),
              (std::vector<MultiCaseUserProgress>{
                  {{QStringLiteral("12"), {"therapy_full"}}, MultiCaseMedal::gold, MultiCaseExamResult{9, 12}}}));
    std::vector<MultiCaseUserProgress> cardiology = imported(QStringLiteral("cardiology"));
    // Sorted because the order in which the rows are delivered is not part of what is checked.
    std::sort(cardiology.begin(), cardiology.end(), [](auto &a, auto &b) { return a.id.id < b.id.id; });
    EXPECT_EQ(cardiology,
              (std::vector<MultiCaseUserProgress>{
                  {{QStringLiteral("1"), {"cardiology"}}, MultiCaseMedal::none, std::nullopt},
                  {{QStringLiteral("3"), {"cardiology"}}, MultiCaseMedal::none, std::nullopt}}));
    // The rows are case 12 of "therapy_full" and cases 1 and 3 of "cardiology". They are marked
    // for the sync, yet the import itself gives no notice.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM multi_case_user_progress_table WHERE is_dirty = 1")), 3);
    EXPECT_EQ(trigger.notices, 0);
    EXPECT_TRUE(settings.isMultiCasesDataMigrated());
    EXPECT_EQ(legacy.keys().size(), 10); // the earlier box stays as it was
}

TEST_F(MultiCasesLegacyImportTest, RunsOnceAndAFailureLeavesItForTheNextStart)
{
    await(legacy.put(QStringLiteral("medal_cardiology_1"), 2));
    legacyBoxOpens = false;
    runImport();
    EXPECT_FALSE(settings.isMultiCasesDataMigrated());

    legacyBoxOpens = true;
    // The second failure comes later than the first: the box now opens, but the rows cannot be
    // written. The flag must stay unset in both cases, or the earlier progress would be lost.
    db.run([](SqlExecutor &e) { e.execute(QStringLiteral("DROP TABLE multi_case_user_progress_table")); });
    runImport();
    EXPECT_FALSE(settings.isMultiCasesDataMigrated());
    EXPECT_EQ(opened, 2);

    // Set by hand, since the dropped table keeps any import here from succeeding.
    await(settings.setMultiCasesDataMigrated());
    runImport();
    EXPECT_EQ(opened, 2); // not even opened once imported
}

// A new user has no earlier progress: the start waits for no database (its key may still be derived), here
// one that answers nothing at all.
TEST_F(MultiCasesLegacyImportTest, AnEmptyEarlierBoxIsMarkedImportedWithoutTheDatabase)
{
    // Closed before the import runs. The box was given no entries, so the import has to finish and
    // set its flag from that alone.
    db.database.close();
    runImport();
    EXPECT_TRUE(settings.isMultiCasesDataMigrated());
}

} // namespace
