/*
 * Builds and holds the app's shared services: one given a factory in the constructor is made on
 * first use, and making it makes the services it depends on. What has to be waited for, such as
 * folders, boxes and the token entry, is set by init(), so a factory that reads such a field can
 * run only after init() has got that far. A getter returns the same object to all its callers,
 * which is how the progress repositories and the sync come to share one database, sync trigger and
 * progress clock. On destruction the database is closed first, if it was ever made.
 */
#include "app/services/app_services.h"
#include "channels/channel_names.h"

#include "account/data/auth_repository_impl.h"
#include "account/data/user_record.h"
#include "app/platform/app_platform.h"
#include "app/progress/progress_cleanup_assembly.h"
#include "app/progress/progress_sync_assembly.h"
#include "app/services/legacy_data_import.h"
#include "common/time/system_timer_source.h"
#include "crash_reporting/crash_reporter.h"
#include "data/api/server_api_impl.h"
#include "data/content/sections_storage.h"
#include "data/db/schema/velmora_database.h"
#include "data/device/app_info_provider_impl.h"
#include "data/device/auth_token_provider_impl.h"
#include "data/device/device_id_provider_impl.h"
#include "data/device/external_link_opener_impl.h"
#include "data/device/file_revealer_impl.h"
#include "data/device/token_entry.h"
#include "data/repositories/counted_answers_repository_impl.h"
#include "data/repositories/course_user_data_repository_impl.h"
#include "data/repositories/courses_repository_impl.h"
#include "data/repositories/database_questions_repository.h"
#include "data/repositories/favorites_repository_impl.h"
#include "data/repositories/frequencies_repository_impl.h"
#include "data/repositories/mistakes_repository_impl.h"
#include "data/repositories/packs_progress_repository_impl.h"
#include "data/user/repositories/hive_sync_state_repository.h"
#include "data/user/repositories/user_settings_repository_impl.h"
#include "data/web/app_settings.h"
#include "data/web/network.h"
#include "data/web/url_provider.h"
#include "data/web/web_service.h"
#include "device_id/fallback_device_id_plugin.h"
#include "exam_statistics/data/exam_attempt_record.h"
#include "infrastructure/network_availability_impl.h"
#include "infrastructure/shared_preferences.h"
#include "infrastructure/stream_sync_trigger.h"
#include "multicases/data/multi_cases_legacy_import.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "multicases/data/multi_cases_repository.h"
#include "multicases/data/multi_cases_search_service.h"
#include "practice/data/practice_question_frequencies_repository_impl.h"
#include "practice/data/practice_station_progress_repository_impl.h"
#include "practice/practice_data_repository_impl.h"
#include "practice/practice_file_storage_impl.h"
#include "push_notifications/push_notifications_plugin.h"
#include "streak/data/streak_record.h"

#include <QDir>
#include <stdexcept>

namespace tavrimo {
namespace {

// A device id that cannot be read or stored leaves the provider to its own fallback.
DeviceIdProviderImpl::DeviceIdSource readDeviceIdFrom(FallbackDeviceIdPlugin &plugin)
{
    // The lambda is a coroutine whose capture lives in the closure, not in the coroutine's frame,
    // so the closure must still exist when the body reads `plugin`. A QCoro task starts running
    // when it is called, so that read comes before the first suspension. The plugin itself must
    // outlive the whole wait.
    return [&plugin]() -> QCoro::Task<std::optional<QString>> {
        try {
            // The call and the wait both stand inside the try, so an error thrown at once and one
            // that arrives after a suspension end alike, as no id. An exception not derived from
            // std::exception still passes through.
            auto read = plugin.getDeviceId();
            co_return co_await std::move(read);
        } catch (const std::exception &) {
            co_return std::nullopt;
        }
    };
}

// Hands back the path it was given, so a call can stand inside a larger expression. mkpath also
// makes missing parents and succeeds when the folder is already there, so later starts pass; a
// real failure throws.
QString ensureFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw std::runtime_error("Cannot create folder " + path.toStdString());
    return path;
}

} // namespace

// The factories capture `this` and run later, so the order of this list does not tell which
// service is made first, and the object must stay at one address. The fields at the end, given a
// name and no factory, stay empty until init() sets them.
AppServices::AppServices(StaticConfig config, AppPlatform &platform, CrashReporter &crashReporter,
                         const TrustedRoots &trustedRoots)
    : m_config(std::move(config)),
      m_platform(platform),
      m_crashReporter(crashReporter),
      m_trustedRoots(trustedRoots),
      m_timerSource("timerSource", [] { return std::make_unique<SystemTimerSource>(); }),
      m_syncTrigger("syncTrigger", [] { return std::make_unique<StreamSyncTrigger>(); }),
      m_progressClock("progressClock", [this] { return std::make_unique<ProgressClock>(timerSource()); }),
      m_networkAvailability(
          "networkAvailability",
          [this] { return std::make_unique<NetworkAvailabilityImpl>(timerSource(), m_config.networkProbes); }),
      m_appSettings("appSettings", [this] { return std::make_unique<AppSettings>(m_config.contentHost); }),
      m_network("network", [this] { return std::make_unique<Network>(appSettings(), timerSource()); }),
      m_webService("_webService",
                   [this] { return std::make_unique<WebService>(appSettings(), network(), m_trustedRoots); }),
      m_urlProvider("urlProvider", [this] { return std::make_unique<UrlProvider>(appSettings()); }),
      m_sectionsStorage("sectionsStorage", [this] { return std::make_unique<SectionsStorage>(webService()); }),
      m_sharedPreferences("sharedPreferences",
                          [this] { return std::make_unique<SharedPreferences>(m_platform.messenger()); }),
      m_deviceIdPlugin("deviceIdPlugin",
                       [this] { return std::make_unique<FallbackDeviceIdPlugin>(sharedPreferences()); }),
      m_pushNotificationsPlugin("pushNotificationsPlugin",
                                [this] { return std::make_unique<PushNotificationsPlugin>(m_platform.messenger()); }),
      m_deviceIdProvider("deviceIdProvider",
                         [this] { return std::make_unique<DeviceIdProviderImpl>(readDeviceIdFrom(deviceIdPlugin())); }),
      m_appInfoProvider("appInfoProvider",
                        [this] {
                            return std::make_unique<AppInfoProviderImpl>(
                                engine::MethodChannel(QString(channels::kPackageInfo), m_platform.messenger()));
                        }),
      m_authTokenProvider("authTokenProvider",
                          [this] {
                              // Reads the token entry that init() sets, so the first
                              // authTokenProvider() call, direct or by way of serverApi() or
                              // authRepository(), must come after that.
                              return std::make_unique<AuthTokenProviderImpl>(
                                  engine::MethodChannel(QString(channels::kSecureStorage), m_platform.messenger()),
                                  m_tokenEntry.get());
                          }),
      m_fileRevealer("fileRevealer",
                     [this] {
                         return std::make_unique<FileRevealerImpl>(
                             engine::MethodChannel(QString(channels::kShare), m_platform.messenger()));
                     }),
      m_externalLinkOpener("externalLinkOpener",
                           [this] {
                               return std::make_unique<ExternalLinkOpenerImpl>(
                                   engine::MethodChannel(QString(channels::kUrlLauncher), m_platform.messenger()));
                           }),
      m_serverApi("serverApi",
                  [this] {
                      // Only the host is named here; any other setting keeps its default. The
                      // token provider is the same object authRepository() gets, so both work from
                      // one token source. The first call also makes the device id chain: provider,
                      // fallback plugin, shared preferences.
                      return std::make_unique<ServerApiImpl>(ApiRequestFrame::Settings{.apiHost = m_config.apiHost},
                                                             m_trustedRoots, deviceIdProvider(), appInfoProvider(),
                                                             authTokenProvider());
                  }),
      m_cachedUser("cachedUser", [this] { return std::make_unique<CachedUserStore>(userBox()); }),
      m_authRepository("authRepository",
                       [this] {
                           return std::make_unique<AuthRepositoryImpl>(serverApi(), authTokenProvider(),
                                                                       m_cachedUser.get());
                       }),
      m_velmoraDatabase(
          "_velmoraDatabase",
          [this] { return VelmoraDatabase::createDB(m_documentsFolder.get(), m_config.databasePassphrase); }),
      m_questionsRepository("_questionsRepository",
                            [this] {
                                return std::make_unique<DatabaseQuestionsRepository>(webService(), velmoraDatabase(),
                                                                                     appSettings().velmoraUrl());
                            }),
      m_searchMultiCasesService("searchMultiCasesService", [] { return std::make_unique<SearchMultiCasesService>(); }),
      m_multiCasesContent("multiCasesRepository",
                          [this] {
                              return std::make_unique<MultiCasesRepository>(webService(), velmoraDatabase(),
                                                                            m_searchMultiCasesService.get());
                          }),
      m_practiceDataRepository(
          "practiceDataRepository",
          [this] { return std::make_unique<PracticeDataRepositoryImpl>(webService(), practiceFileStorage()); }),
      m_coursesRepository(
          "coursesRepository",
          [this] {
              // Making this one sets off a chain: the questions repository needs the web service
              // and the database, the web service needs the settings and the network, and the
              // network needs the timer source. The clean-up stays out of that chain:
              // progressCleanup() is called inside the lambda, so the clean-up and the sync under
              // it are looked up when a course's data is cleaned, not when the repository is made.
              return std::make_unique<CoursesRepositoryImpl>(
                  m_questionsRepository.get(), m_multiCasesContent.get(), m_practiceDataRepository.get(),
                  [this](CourseId courseId) { return progressCleanup().cleanupUserData().run(courseId); },
                  sectionsStorage(), velmoraDatabase(),
                  [this](QString message, QVariantMap data) {
                      m_crashReporter.addBreadcrumb(std::move(message), {}, std::move(data));
                  });
          }),
      m_courseUserDataRepository("courseUserDataRepository",
                                 [this] {
                                     return std::make_unique<CourseUserDataRepositoryImpl>(
                                         velmoraDatabase(), [this](const std::exception &error, QVariantMap context) {
                                             // The repository hands its errors to this callback
                                             // and so needs no knowledge of the crash reporter. It
                                             // is given no sync trigger or progress clock, unlike
                                             // the favorites and mistakes repositories.
                                             m_crashReporter.captureException(error, std::move(context));
                                         });
                                 }),
      m_favoritesRepository("favoritesRepository",
                            [this] {
                                // The trigger and the clock are the same two objects
                                // progressSync() gets. A repository given others would be cut off
                                // from the sync, so one that takes part in it has to use these
                                // getters.
                                return std::make_unique<FavoritesRepositoryImpl>(velmoraDatabase(), syncTrigger(),
                                                                                 progressClock());
                            }),
      m_mistakesRepository("mistakesRepository",
                           [this] {
                               return std::make_unique<MistakesRepositoryImpl>(velmoraDatabase(), syncTrigger(),
                                                                               progressClock());
                           }),
      m_frequenciesRepository("frequenciesRepository",
                              [this] {
                                  return std::make_unique<FrequenciesRepositoryImpl>(velmoraDatabase(), syncTrigger(),
                                                                                     progressClock());
                              }),
      m_countedAnswersRepository("countedAnswersRepository",
                                 [this] { return std::make_unique<CountedAnswersRepositoryImpl>(velmoraDatabase()); }),
      m_packsProgressRepository("packsProgressRepository",
                                [this] {
                                    return std::make_unique<PacksProgressRepositoryImpl>(
                                        velmoraDatabase(), syncTrigger(), progressClock());
                                }),
      m_practiceStationProgressRepository("practiceStationProgressRepository",
                                          [this] {
                                              return std::make_unique<PracticeStationProgressRepositoryImpl>(
                                                  velmoraDatabase(), syncTrigger(), progressClock());
                                          }),
      m_practiceQuestionFrequenciesRepository("practiceQuestionFrequenciesRepository",
                                              [this] {
                                                  return std::make_unique<PracticeQuestionFrequenciesRepositoryImpl>(
                                                      velmoraDatabase(), syncTrigger(), progressClock());
                                              }),
      m_multiCasesUserProgressRepository("multiCasesUserProgressRepository",
                                         [this] {
                                             return std::make_unique<MultiCasesUserProgressRepositoryImpl>(
                                                 velmoraDatabase(), syncTrigger(), progressClock());
                                         }),
      m_multiCasesFavoritesRepository("multiCasesFavoritesRepository",
                                      [this] {
                                          return std::make_unique<MultiCasesFavoritesRepositoryImpl>(
                                              velmoraDatabase(), syncTrigger(), progressClock());
                                      }),
      m_progressSync("progressSync",
                     [this] {
                         // The sync state and the user settings are fields init() sets, and the
                         // login reaches down to the token entry, so the first progressSync() call
                         // must follow all three. C++ requires designated names in declaration
                         // order, so a new dependency goes where the struct declares it.
                         return std::make_unique<ProgressSyncAssembly>(
                             ProgressSyncAssembly::Dependencies{.database = velmoraDatabase(),
                                                                .api = serverApi(),
                                                                .syncState = m_syncStateRepository.get(),
                                                                .settings = m_userSettingsRepository.get(),
                                                                .network = networkAvailability(),
                                                                .trigger = syncTrigger(),
                                                                .timers = timerSource(),
                                                                .progressClock = progressClock(),
                                                                .crashReporter = m_crashReporter,
                                                                .login = authRepository()});
                     }),
      m_progressCleanup("progressCleanup",
                        [this] {
                            // Asking for the clean-up makes the sync first, so it has the same
                            // preconditions, plus the practice file storage. The sync takes
                            // nothing of the clean-up in return, which keeps the two factories
                            // from calling each other in a circle.
                            return std::make_unique<ProgressCleanupAssembly>(
                                ProgressCleanupAssembly::Dependencies{.database = velmoraDatabase(),
                                                                      .practiceFiles = m_practiceFileStorage.get(),
                                                                      .sync = progressSync(),
                                                                      .syncState = m_syncStateRepository.get(),
                                                                      .settings = m_userSettingsRepository.get(),
                                                                      .timers = timerSource()});
                        }),
      m_documentsFolder("documentsFolder"),
      m_cacheFolder("_cacheFolder"),
      m_practiceFileStorage("practiceFileStorage"),
      m_streakCacheBox("streakCache"),
      m_userBox("userLocalStorage"),
      m_tokenEntry("tokenEntry"),
      m_userSettingsBox("user_settings"),
      m_userSettingsRepository("userSettingsRepository"),
      m_syncStateBox("sync_state"),
      m_syncStateRepository("syncStateRepository"),
      m_courseUserDataImport("courseUserDataImport"),
      m_multiCasesUserInfoImport("multiCasesUserInfoImport"),
      m_tooltipsBox("tooltipsRepository"),
      m_onBoardingBox("onBoardingRepository"),
      m_streakBox("streakLocalStorage"),
      m_examAttemptsBox("examAttemptsLocalStorage")
{
}

// Closing is done in the body because the members are still alive there; after it they are
// destroyed in the reverse order of their declaration.
AppServices::~AppServices()
{
    // The repositories go before the database, and its waiting coroutines resume into them.
    closeDatabase();
}

TimerSource &AppServices::timerSource()
{
    return m_timerSource.get();
}

StreamSyncTrigger &AppServices::syncTrigger()
{
    return m_syncTrigger.get();
}

ProgressClock &AppServices::progressClock()
{
    return m_progressClock.get();
}

NetworkAvailability &AppServices::networkAvailability()
{
    return m_networkAvailability.get();
}

const AppSettings &AppServices::appSettings()
{
    return m_appSettings.get();
}

Network &AppServices::network()
{
    return m_network.get();
}

WebService &AppServices::webService()
{
    return m_webService.get();
}

UrlProvider &AppServices::urlProvider()
{
    return m_urlProvider.get();
}

SectionsStorage &AppServices::sectionsStorage()
{
    return m_sectionsStorage.get();
}

SharedPreferences &AppServices::sharedPreferences()
{
    return m_sharedPreferences.get();
}

FallbackDeviceIdPlugin &AppServices::deviceIdPlugin()
{
    return m_deviceIdPlugin.get();
}

PushNotificationsPlugin &AppServices::pushNotificationsPlugin()
{
    return m_pushNotificationsPlugin.get();
}

DeviceIdProviderImpl &AppServices::deviceIdProvider()
{
    return m_deviceIdProvider.get();
}

AppInfoProvider &AppServices::appInfoProvider()
{
    return m_appInfoProvider.get();
}

FileRevealer &AppServices::fileRevealer()
{
    return m_fileRevealer.get();
}

ExternalLinkOpener &AppServices::externalLinkOpener()
{
    return m_externalLinkOpener.get();
}

AuthTokenProvider &AppServices::authTokenProvider()
{
    return m_authTokenProvider.get();
}

AuthRepositoryImpl &AppServices::authRepository()
{
    return m_authRepository.get();
}

ServerApi &AppServices::serverApi()
{
    return m_serverApi.get();
}

// The first call starts opening the database with the folder init() has stored, so it must not
// come before the documents folder is set.
VelmoraDatabase &AppServices::velmoraDatabase()
{
    return m_velmoraDatabase.get();
}

// The empty job is a marker in the queue: it does no work, and its task ends once the open before
// it has ended. While the open is still deriving its key the caller waits through that; later the
// job just waits its turn.
QCoro::Task<> AppServices::databaseOpened()
{
    // The jobs run in turn: the first after the open fails with the open's error.
    return velmoraDatabase().doInBackground([](SqlExecutor &) {});
}

QCoro::Task<> AppServices::databaseSound()
{
    return velmoraDatabase().ensureSound(AsyncLock::Turn::yielding);
}

void AppServices::closeDatabase()
{
    // Without this test, get() would make a database only to close it, even when init() stopped
    // before the documents folder was known. The field stays set after closing, so the getter goes
    // on returning the closed database, and a call made before destruction means close() runs
    // again in the destructor.
    if (m_velmoraDatabase.isSet())
        m_velmoraDatabase.get().close();
}

ProgressSyncAssembly &AppServices::progressSync()
{
    return m_progressSync.get();
}

ProgressCleanupAssembly &AppServices::progressCleanup()
{
    return m_progressCleanup.get();
}

// Sets the fields that have no factory, in the order their users need them: folders, boxes, the
// repositories on those boxes, the token entry, the imports. It is to be run once, as these fields
// are set once. An exception from a step reaches whoever awaits this task; the later steps do not
// run, while the fields already set keep their values.
QCoro::Task<> AppServices::init()
{
    auto documentsTask = m_platform.documentsFolder();
    QString documentsPath = co_await std::move(documentsTask);
    // set() returns the stored object, so `documents` refers to the field's string and not to the
    // local, which has been moved from.
    const QString &documents = m_documentsFolder.set(std::make_unique<QString>(std::move(documentsPath)));
    // With documents at /data/app, the cache is /data/app/cache and the practice folder below
    // /data/app/cache/practice. Each exists on disk before its path is used further.
    const QString &cache = m_cacheFolder.set(std::make_unique<QString>(ensureFolder(documents + "/cache")));
    const QString practiceFolder = ensureFolder(cache + "/practice");
    // Set here and not by a factory, since its folder must exist first. practiceDataRepository()
    // and progressCleanup() read this field when they are first called.
    m_practiceFileStorage.set(std::make_unique<PracticeFileStorageImpl>(practiceFolder, m_config.practiceKey));

    // Its key derivation, the longest step before the first screen, starts first and runs on the
    // database thread while the key-value store opens and the boxes are read.
    velmoraDatabase();
    co_await m_platform.initKeyValueStore();
    // The boxes of each group are asked for at once, in the usual order, so their reads overlap
    // instead of following one another.
    m_platform.registerRecordAdapter(AnyRecordAdapter::of(streakRecordAdapter()));
    auto streakCache = openBoxInto(m_streakCacheBox, QStringLiteral("streak_cache"));
    auto user = openTypedBoxInto(m_userBox, QStringLiteral("user"), AnyRecordAdapter::of(userRecordAdapter()));
    auto userSettingsOpening = openBoxInto(m_userSettingsBox, QStringLiteral("user_settings"));
    auto syncStateOpening = openBoxInto(m_syncStateBox, QStringLiteral("sync_state"));
    // All four openings are under way by now, so the order of the waits costs nothing. If reads of
    // 30, 50, 20 and 10 ms overlap fully, the waits take about 50 ms together, not 110.
    co_await std::move(streakCache);
    co_await std::move(user);
    KeyValueBox *userSettings = co_await std::move(userSettingsOpening);
    // `settings` refers to the repository held by the field, not to a local object, so the lambdas
    // given to the import below can still use it after this coroutine has ended.
    auto &settings = m_userSettingsRepository.set(std::make_unique<UserSettingsRepositoryImpl>(*userSettings));
    KeyValueBox *syncState = co_await std::move(syncStateOpening);
    m_syncStateRepository.set(std::make_unique<HiveSyncStateRepository>(*syncState));
    // Before anything can read or write the token under it.
    auto tokenEntry = TokenEntry::open(userBox(), m_cachedUser.get().read().has_value());
    // Opened with the user box and whether a cached user was found, so the wait for that box has
    // to come first. It is set before serverApi() below, the first step here whose factories reach
    // for it.
    m_tokenEntry.set(co_await std::move(tokenEntry));

    auto &courseUserData = m_courseUserDataImport.set(std::make_unique<LegacyDataImport>(
        [&settings] { return settings.isUserDataMigrated(); }, [&settings] { return settings.setUserDataMigrated(); }));
    co_await courseUserData.init();
    // The old box is passed as a function that opens it, so it is opened only if the import calls
    // that function. The first import has finished by this point: the two run one after the other.
    auto &multiCasesUserInfo = m_multiCasesUserInfoImport.set(std::make_unique<MultiCasesLegacyImport>(
        velmoraDatabase(), [this] { return m_platform.openBox(QStringLiteral("tasks_user_info")); }, settings,
        progressClock()));
    co_await multiCasesUserInfo.init();
    // Called for its effect: the reference is dropped, and the API exists from here on instead of
    // from its first use. The sync on the next line would make it too, as one of its dependencies.
    serverApi();
    // Comes after both imports have been awaited, so init() itself makes no sync while they are
    // still running.
    progressSync();

    // The same pattern as the first group; nothing earlier in init() reads these four. A box's
    // name can differ from its field's label in the constructor: the field labelled
    // tooltipsRepository holds the box `tooltips`.
    auto tooltips = openBoxInto(m_tooltipsBox, QStringLiteral("tooltips"));
    auto onBoarding = openBoxInto(m_onBoardingBox, QStringLiteral("onBoarding"));
    auto streak = openBoxInto(m_streakBox, QStringLiteral("streak_box"));
    // This box brings its record adapter along with the opening; the streak adapter was registered
    // with the platform earlier, and the streak box is opened plainly.
    auto examAttempts = openTypedBoxInto(m_examAttemptsBox, QStringLiteral("exam_attempts"),
                                         AnyRecordAdapter::of(examAttemptRecordAdapter()));
    co_await std::move(tooltips);
    co_await std::move(onBoarding);
    co_await std::move(streak);
    co_await std::move(examAttempts);
}

// The name is taken by value because the coroutine may still be suspended when the caller's
// temporary string is gone. The field is taken by reference and must outlive the wait; it stays
// empty when the opening throws. The box is also returned, so init() can build a repository on it
// without going back to the field.
QCoro::Task<KeyValueBox *> AppServices::openBoxInto(SetOnce<BoxHandle> &field, QString name)
{
    auto task = m_platform.openBox(name);
    KeyValueBox *box = co_await std::move(task);
    field.set(std::make_unique<BoxHandle>(box));
    co_return box;
}

// Takes the same course with a record adapter, which is moved on to the platform. Nothing is
// returned: a typed box is reached through its field.
QCoro::Task<> AppServices::openTypedBoxInto(SetOnce<BoxHandle> &field, QString name, AnyRecordAdapter adapter)
{
    auto task = m_platform.openTypedBox(name, std::move(adapter));
    KeyValueBox *box = co_await std::move(task);
    field.set(std::make_unique<BoxHandle>(box));
}

QuestionsRepository &AppServices::questionsRepository()
{
    return m_questionsRepository.get();
}

CoursesRepository &AppServices::coursesRepository()
{
    return m_coursesRepository.get();
}

CourseUserDataRepository &AppServices::courseUserDataRepository()
{
    return m_courseUserDataRepository.get();
}

FavoritesRepository &AppServices::favoritesRepository()
{
    return m_favoritesRepository.get();
}

MistakesRepository &AppServices::mistakesRepository()
{
    return m_mistakesRepository.get();
}

FrequenciesRepository &AppServices::frequenciesRepository()
{
    return m_frequenciesRepository.get();
}

// Made from the database alone, with neither the sync trigger nor the progress clock.
CountedAnswersRepository &AppServices::countedAnswersRepository()
{
    return m_countedAnswersRepository.get();
}

PacksProgressRepository &AppServices::packsProgressRepository()
{
    return m_packsProgressRepository.get();
}

PracticeStationProgressRepository &AppServices::practiceStationProgressRepository()
{
    return m_practiceStationProgressRepository.get();
}

PracticeQuestionFrequenciesRepository &AppServices::practiceQuestionFrequenciesRepository()
{
    return m_practiceQuestionFrequenciesRepository.get();
}

PracticeDataRepository &AppServices::practiceDataRepository()
{
    return m_practiceDataRepository.get();
}

MultiCasesRepository &AppServices::multiCasesRepository()
{
    return m_multiCasesContent.get();
}

SearchMultiCasesService &AppServices::searchMultiCasesService()
{
    return m_searchMultiCasesService.get();
}

// Gives out the implementation type, not the base type as practiceDataRepository() does, so
// callers can use members the base does not declare.
MultiCasesUserProgressRepositoryImpl &AppServices::multiCasesUserProgressRepository()
{
    return m_multiCasesUserProgressRepository.get();
}

MultiCasesFavoritesRepositoryImpl &AppServices::multiCasesFavoritesRepository()
{
    return m_multiCasesFavoritesRepository.get();
}

} // namespace tavrimo
