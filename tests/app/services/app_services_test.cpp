/*
 * Starts the application's services over a temporary documents folder and a platform that records
 * its calls, then checks the order of the startup steps, the folders made, the imports done and
 * what is left after a failure. Each test creates AppServices itself, so it can first change the
 * configuration, make the platform fail or put files in the folder. Apart from the lazy services,
 * what is read from the services is read after init() has been awaited. A second instance over the
 * same platform and folder plays the part of a restart.
 */
#include "app/services/app_services.h"
#include "app/startup/recording_platform.h"
#include "data/db/schema/velmora_database.h"
#include "data/web/trusted_roots.h"
#include "domain/providers/local_progress_probe.h"
#include "domain/repositories/courses_repository.h"
#include "domain/repositories/user_settings_repository.h"
#include "practice/practice_file_storage_impl.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::await;
using testing_support::RecordingPlatform;

namespace {

// The platform is built from the path of the temporary folder, so the folder must be declared
// before it. The database passphrase is not set here; tests that use the database fill it in
// before they create the services.
class AppServicesInit : public ::testing::Test {
protected:
    QTemporaryDir documents;
    RecordingPlatform platform{documents.path()};
    tavrimo::StaticConfig config{.practiceKey = QByteArray(64, '\x5a')};
    tavrimo::FakeCrashReporter crashReporter;
    const tavrimo::TrustedRoots trustedRoots{QSslConfiguration::defaultConfiguration()};
};

TEST_F(AppServicesInit, RunsItsEagerStepsInOrder)
{
    tavrimo::AppServices services(config, platform, crashReporter, trustedRoots);
    await(services.init());

    // The whole list is compared, so an added, missing or moved call fails the test, and a new
    // startup step has to be entered at its place. The order carries rules: the record adapter is
    // registered before the first box is opened, and a box is opened before anything is written to
    // it.
    EXPECT_EQ(platform.calls,
              (QStringList{
                  "documentsFolder",
                  "initKeyValueStore",
                  "registerRecordAdapter 19",
                  "openBox streak_cache",
                  "openTypedBox user 9",
                  "openBox user_settings",
                  "openBox sync_state",
                  "write user data_folder_id",
                  "write user_settings isUserDataMigrated",
                  "openBox tasks_user_info",
                  "write user_settings isMultiCasesDataMigrated",
                  "openBox tooltips",
                  "openBox onBoarding",
                  "openBox streak_box",
                  "openTypedBox exam_attempts 117",
              }));
    EXPECT_EQ(services.cacheFolder(), documents.path() + "/cache");
    EXPECT_TRUE(QDir(documents.path() + "/cache/practice").exists());
    EXPECT_EQ(services.practiceFileStorage().folder(), documents.path() + "/cache/practice");
    // Both flags are set even on a fresh folder, which is what lets a later start skip the
    // imports.
    EXPECT_TRUE(services.userSettingsRepository().isUserDataMigrated());
    EXPECT_TRUE(services.userSettingsRepository().isMultiCasesDataMigrated());
    EXPECT_EQ(services.examAttemptsBox().name(), "exam_attempts");
}

TEST_F(AppServicesInit, KeepsExistingFoldersAndTheirFiles)
{
    ASSERT_TRUE(QDir().mkpath(documents.path() + "/cache/practice"));
    QFile kept(documents.path() + "/cache/practice/practice_1.bin");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("data");
    // Closing writes the buffered bytes to disk before init() goes over the folder. The file is
    // opened again afterwards, so the comparison reads what the disk holds.
    kept.close();

    tavrimo::AppServices services(config, platform, crashReporter, trustedRoots);
    await(services.init());

    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "data");
}

TEST_F(AppServicesInit, ImportsRunOnlyOnce)
{
    tavrimo::AppServices first(config, platform, crashReporter, trustedRoots);
    await(first.init());
    // Drops the calls of the first start, which did write the flags, so that only the second one
    // is judged.
    platform.calls.clear();

    tavrimo::AppServices second(config, platform, crashReporter, trustedRoots);
    await(second.init());
    // The prefix covers both migration flags. It does not match "write user data_folder_id", where
    // a space and not an underscore follows "user".
    EXPECT_FALSE(platform.calls.join('\n').contains("write user_settings"));
}

TEST_F(AppServicesInit, AFailingStepEndsInitAndKeepsWhatWasSet)
{
    // This box comes right after user_settings in the startup order, so one repository is ready
    // and the next is not when the failure strikes.
    platform.failOpeningBox = "sync_state";
    tavrimo::AppServices services(config, platform, crashReporter, trustedRoots);

    EXPECT_THROW(await(services.init()), std::runtime_error);
    // The failed call is the last one, so no later step was tried.
    EXPECT_EQ(platform.calls.last(), "openBox sync_state");
    EXPECT_FALSE(services.userSettingsRepository().isProgressSyncEnabled());
    // Reading a service whose step never finished throws logic_error, while the settings opened
    // before it remain usable.
    EXPECT_THROW(services.syncStateRepository(), std::logic_error);
}

TEST_F(AppServicesInit, AFolderThatCannotBeCreatedEndsInit)
{
    // A plain file now holds the name that the cache folder needs, so the folder cannot be made.
    // Only the documents folder has been asked for by then; the key-value store is not touched.
    QFile blocker(documents.path() + "/cache");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    tavrimo::AppServices services(config, platform, crashReporter, trustedRoots);
    EXPECT_THROW(await(services.init()), std::runtime_error);
    EXPECT_EQ(platform.calls, QStringList{"documentsFolder"});
}

TEST_F(AppServicesInit, OpensTheEncryptedDatabaseInTheDocumentsFolder)
{
    config.databasePassphrase = "test-passphrase";
    tavrimo::AppServices services(config, platform, crashReporter, trustedRoots);
    await(services.init());

    // A count of 0 for a course that was never stored shows more than an open file: the query ran,
    // so the tables exist.
    EXPECT_EQ(await(services.velmoraDatabase().getQuestionsCount(tavrimo::CourseId{QStringLiteral("c1")})), 0);
    EXPECT_TRUE(QFile::exists(documents.path() + "/velmora.db"));
}

TEST_F(AppServicesInit, HandsOutTheCourseRepositoriesOverItsDatabase)
{
    config.databasePassphrase = "test-passphrase";
    tavrimo::AppServices services(config, platform, crashReporter, trustedRoots);
    await(services.init());

    // A new database gives an empty list, not an error.
    EXPECT_TRUE(await(services.coursesRepository().getDownloadedCourses()).isEmpty());
}

// init() is not called here: these services can be read without it. Comparing addresses shows that
// the second read returns the same object and not an equal copy.
TEST_F(AppServicesInit, LazyServicesAreCreatedOnceOnFirstRead)
{
    tavrimo::AppServices services(config, platform, crashReporter, trustedRoots);
    EXPECT_EQ(&services.sectionsStorage(), &services.sectionsStorage());
    EXPECT_EQ(&services.syncTrigger(), &services.syncTrigger());
    EXPECT_EQ(&services.deviceIdPlugin(), &services.deviceIdPlugin());
}

} // namespace
