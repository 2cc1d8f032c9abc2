/*
 * Checks start-up wiring against a platform that records its calls and can be told to fail at a
 * chosen box. `init` finds the documents folder, prepares the cache folders under it, then opens
 * the stores in a fixed order, after which the assembly's getters hand them out. Other services
 * are created at their first read, even without `init`. The fixture's temporary folder and
 * platform outlive each assembly, so a second one starts from what the first left behind.
 */
#include "app/startup/app_assembly.h"
#include "app/usecases/change_appearance_use_case.h"
#include "app/usecases/remove_course_use_case.h"
#include "data/db/schema/velmora_database.h"
#include "data/web/trusted_roots.h"
#include "domain/providers/local_progress_probe.h"
#include "domain/repositories/courses_repository.h"
#include "domain/repositories/user_settings_repository.h"
#include "practice/practice_file_storage_impl.h"
#include "recording_platform.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"
#include "support/mock_core_router.h"
#include "support/ready_tasks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::await;
using testing_support::RecordingPlatform;

namespace {

class AppAssemblyInit : public ::testing::Test {
protected:
    QTemporaryDir documents;
    // Takes its path from `documents`, which must therefore stay declared above it: members are
    // initialized in declaration order.
    RecordingPlatform platform{documents.path()};
    // Left non-const so that a test can add a database passphrase before it builds the assembly.
    tavrimo::StaticConfig config{.practiceKey = QByteArray(64, '\x5a')};
    tavrimo::FakeCrashReporter crashReporter;
    const tavrimo::TrustedRoots trustedRoots{QSslConfiguration::defaultConfiguration()};
};

TEST_F(AppAssemblyInit, RunsItsEagerStepsInOrder)
{
    tavrimo::AppAssembly assembly(config, platform, crashReporter, trustedRoots);
    await(assembly.init());

    // Comparing the whole list makes an extra, missing or reordered call fail. The two flag writes
    // belong to a first start and come only after the sync_state box has opened.
    EXPECT_EQ(platform.calls,
              (QStringList{
                  "documentsFolder",
                  "initKeyValueStore",
                  "openBox streak_cache",
                  "openTypedBox user 9",
                  "openBox user_settings",
                  "openBox sync_state",
                  "write user_settings isUserDataMigrated",
                  "write user_settings isMultiCasesDataMigrated",
                  "openBox tooltips",
                  "openBox onBoarding",
                  "openBox streak_box",
                  "openTypedBox exam_attempts 117",
              }));
    EXPECT_EQ(assembly.cacheFolder(), documents.path() + "/cache");
    EXPECT_TRUE(QDir(documents.path() + "/cache/practice").exists());
    EXPECT_EQ(assembly.practiceFileStorage().folder(), documents.path() + "/cache/practice");
    EXPECT_TRUE(assembly.userSettingsRepository().isUserDataMigrated());
    EXPECT_TRUE(assembly.userSettingsRepository().isMultiCasesDataMigrated());
    EXPECT_EQ(assembly.examAttemptsBox().name(), "exam_attempts");
}

TEST_F(AppAssemblyInit, KeepsExistingFoldersAndTheirFiles)
{
    ASSERT_TRUE(QDir().mkpath(documents.path() + "/cache/practice"));
    QFile kept(documents.path() + "/cache/practice/practice_1.bin");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("data");
    kept.close();

    tavrimo::AppAssembly assembly(config, platform, crashReporter, trustedRoots);
    await(assembly.init());

    // Opening for reading does not create a file, so this fails if `init` removed it, and the
    // content check below catches one that was emptied.
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "data");
}

TEST_F(AppAssemblyInit, ImportsRunOnlyOnce)
{
    tavrimo::AppAssembly first(config, platform, crashReporter, trustedRoots);
    await(first.init());
    // Drops the first start's calls, which include the flag writes, so that the check below sees
    // the second start alone.
    platform.calls.clear();

    tavrimo::AppAssembly second(config, platform, crashReporter, trustedRoots);
    await(second.init());
    // Joining the calls turns this into a substring search, so a write of any key in user_settings
    // fails the test, not just the two import flags.
    EXPECT_FALSE(platform.calls.join('\n').contains("write user_settings"));
}

TEST_F(AppAssemblyInit, AFailingStepEndsInitAndKeepsWhatWasSet)
{
    // This box is opened after user_settings, so the failure falls between the two: the settings
    // repository is already set and the sync state one is not.
    platform.failOpeningBox = "sync_state";
    tavrimo::AppAssembly assembly(config, platform, crashReporter, trustedRoots);

    EXPECT_THROW(await(assembly.init()), std::runtime_error);
    // The failing call is itself recorded, and being last it shows that no later box was tried.
    EXPECT_EQ(platform.calls.last(), "openBox sync_state");
    EXPECT_FALSE(assembly.userSettingsRepository().isProgressSyncEnabled());
    // The getter of a field that `init` never reached throws instead of returning something
    // unusable.
    EXPECT_THROW(assembly.syncStateRepository(), std::logic_error);
}

TEST_F(AppAssemblyInit, AFolderThatCannotBeCreatedEndsInit)
{
    // A regular file named `cache` takes the place of the folder, so the folder cannot be created.
    // `init` must stop there, before the key-value store is initialized, which leaves one recorded
    // call.
    QFile blocker(documents.path() + "/cache");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    tavrimo::AppAssembly assembly(config, platform, crashReporter, trustedRoots);
    EXPECT_THROW(await(assembly.init()), std::runtime_error);
    EXPECT_EQ(platform.calls, QStringList{"documentsFolder"});
}

TEST_F(AppAssemblyInit, OpensTheEncryptedDatabaseInTheDocumentsFolder)
{
    config.databasePassphrase = "test-passphrase";
    tavrimo::AppAssembly assembly(config, platform, crashReporter, trustedRoots);
    await(assembly.init());

    // Running a query proves more than reading the getter: the database must be open and have its
    // tables. A new file holds no questions, hence 0.
    EXPECT_EQ(await(assembly.velmoraDatabase().getQuestionsCount(tavrimo::CourseId{QStringLiteral("c1")})), 0);
    EXPECT_TRUE(QFile::exists(documents.path() + "/velmora.db"));
}

TEST_F(AppAssemblyInit, HandsOutTheCourseRepositoriesOverItsDatabase)
{
    config.databasePassphrase = "test-passphrase";
    tavrimo::AppAssembly assembly(config, platform, crashReporter, trustedRoots);
    await(assembly.init());

    EXPECT_TRUE(await(assembly.coursesRepository().getDownloadedCourses()).isEmpty());
}

TEST_F(AppAssemblyInit, CreatesTheCourseUseCasesOverItsStores)
{
    config.databasePassphrase = "test-passphrase";
    tavrimo::AppAssembly assembly(config, platform, crashReporter, trustedRoots);
    await(assembly.init());
    // A strict mock fails on any router call not listed here, so these three expectations are all
    // the navigation the two use cases may cause.
    testing::StrictMock<testing_support::MockCoreRouter> router;
    // The dialog is offered `system` and answers `dark`, a real change, which leads to the
    // appearance write checked at the end.
    EXPECT_CALL(router, selectAppAppearance(tavrimo::AppAppearance::system)).WillOnce([](auto) {
        return testing_support::answered<std::optional<tavrimo::AppAppearance>>(tavrimo::AppAppearance::dark);
    });
    EXPECT_CALL(router, showConfirmRemovingCourseDialog()).WillOnce([] {
        return testing_support::answered<std::optional<bool>>(true);
    });
    EXPECT_CALL(router, openCoursesPage(true));

    await(assembly.createChangeAppearanceUseCase(router)->run(tavrimo::AppAppearance::system));
    // The new database holds no course `c1`, yet the confirmed removal must still finish and open
    // the courses page.
    await(assembly.createRemoveCourseUseCase(router)->call(tavrimo::CourseId{QStringLiteral("c1")}));

    // Searched for anywhere in the list, because the calls of `init` are recorded there too.
    EXPECT_TRUE(platform.calls.contains("write user_settings appearance"));
}

TEST_F(AppAssemblyInit, LazyServicesAreCreatedOnceOnFirstRead)
{
    tavrimo::AppAssembly assembly(config, platform, crashReporter, trustedRoots);
    // `init` is deliberately not called: these services must not depend on it. Equal addresses
    // show that the second read created nothing new.
    EXPECT_EQ(&assembly.sectionsStorage(), &assembly.sectionsStorage());
    EXPECT_EQ(&assembly.syncTrigger(), &assembly.syncTrigger());
    EXPECT_EQ(&assembly.deviceIdPlugin(), &assembly.deviceIdPlugin());
}

} // namespace
