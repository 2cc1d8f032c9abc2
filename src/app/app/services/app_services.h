#pragma once

#include "app/platform/static_config.h"
#include "app/services/set_once.h"
#include "data/kv/record_adapter.h"

#include <QCoroTask>
#include <QString>
#include <memory>

namespace tavrimo {

class AppInfoProvider;
class AppInfoProviderImpl;
class AppPlatform;
class AppSettings;
class AuthTokenProvider;
class AuthTokenProviderImpl;
class AuthRepositoryImpl;
class CachedUserStore;
class CourseUserDataRepository;
class CourseUserDataRepositoryImpl;
class CoursesRepository;
class CoursesRepositoryImpl;
class CountedAnswersRepository;
class CountedAnswersRepositoryImpl;
class CrashReporter;
class DatabaseQuestionsRepository;
class FavoritesRepository;
class ExternalLinkOpener;
class ExternalLinkOpenerImpl;
class FavoritesRepositoryImpl;
class FileRevealer;
class FileRevealerImpl;
class FrequenciesRepository;
class FrequenciesRepositoryImpl;
class DeviceIdProviderImpl;
class FallbackDeviceIdPlugin;
class KeyValueBox;
class MistakesRepository;
class MistakesRepositoryImpl;
class MultiCasesRepository;
class MultiCasesUserProgressRepositoryImpl;
class MultiCasesFavoritesRepositoryImpl;
class SearchMultiCasesService;
class LegacyDataImport;
class MultiCasesLegacyImport;
class Network;
class NetworkAvailability;
class NetworkAvailabilityImpl;
class PacksProgressRepository;
class PacksProgressRepositoryImpl;
class PracticeDataRepository;
class PracticeDataRepositoryImpl;
class PracticeFileStorageImpl;
class PracticeQuestionFrequenciesRepository;
class PracticeQuestionFrequenciesRepositoryImpl;
class PracticeStationProgressRepository;
class PracticeStationProgressRepositoryImpl;
class ProgressCleanupAssembly;
class ProgressClock;
class ProgressSyncAssembly;
class QuestionsRepository;
class PushNotificationsPlugin;
class SectionsStorage;
class ServerApi;
class ServerApiImpl;
class SharedPreferences;
class StreamSyncTrigger;
class SyncStateRepository;
class SystemTimerSource;
class TokenEntry;
class TimerSource;
class TrustedRoots;
class UrlProvider;
class UserSettingsRepository;
class VelmoraDatabase;
class WebService;

// The services the features are built over, owned for the life of the process. Only the
// composition root reads them: a feature is handed the few it uses. Eager fields are set by
// init(); lazy ones are created on first read and then kept.
class AppServices {
public:
    // Requests wait for the trusted roots, which must outlive the services.
    AppServices(StaticConfig config, AppPlatform &platform, CrashReporter &crashReporter,
                const TrustedRoots &trustedRoots);
    ~AppServices();
    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    // Folders, the database, the key-value store, its boxes and the one-time imports, in their
    // fixed order.
    QCoro::Task<> init();

    const StaticConfig &config() const { return m_config; }

    // Lazy services, handed out by their interfaces.
    TimerSource &timerSource();
    StreamSyncTrigger &syncTrigger();
    // The stamps of progress changes and the cut-offs of syncs.
    ProgressClock &progressClock();
    const TrustedRoots &trustedRoots() const { return m_trustedRoots; }
    NetworkAvailability &networkAvailability();
    const AppSettings &appSettings();
    Network &network();
    WebService &webService();
    UrlProvider &urlProvider();
    SectionsStorage &sectionsStorage();
    SharedPreferences &sharedPreferences();
    FallbackDeviceIdPlugin &deviceIdPlugin();
    PushNotificationsPlugin &pushNotificationsPlugin();
    DeviceIdProviderImpl &deviceIdProvider();
    AppInfoProvider &appInfoProvider();
    AuthTokenProvider &authTokenProvider();
    // Shows a file in the file manager (the desktop's sharing).
    FileRevealer &fileRevealer();
    // Opens web addresses in the system browser.
    ExternalLinkOpener &externalLinkOpener();
    // The login; the progress sync reads it, the account feature moves it.
    AuthRepositoryImpl &authRepository();
    // Whether the login was read yet: it is made once the boxes it reads are open.
    bool hasAuthRepository() const { return m_authRepository.isSet(); }
    ServerApi &serverApi();
    // Creating it starts opening the encrypted database file in the background.
    VelmoraDatabase &velmoraDatabase();
    // Completes once the database file is open (a file that does not open is checked page by page
    // first, which takes long for a large one); throws the DatabaseError of a file that cannot be read.
    QCoro::Task<> databaseOpened();
    // Completes once the database file is known sound, checked whole behind every other job waiting;
    // throws the DatabaseError of a damaged file.
    QCoro::Task<> databaseSound();
    // Ends the database's work, if it was opened: the coroutines waiting on it resume now and finish,
    // so whoever they belong to must still live. The services close it first when they go.
    void closeDatabase();
    // The progress synchronisation; the sync trigger feeds its scheduler from creation on.
    ProgressSyncAssembly &progressSync();
    // The clean-up of progress after a course update.
    ProgressCleanupAssembly &progressCleanup();

    // Course content and user progress.
    QuestionsRepository &questionsRepository();
    CoursesRepository &coursesRepository();
    CourseUserDataRepository &courseUserDataRepository();
    FavoritesRepository &favoritesRepository();
    MistakesRepository &mistakesRepository();
    FrequenciesRepository &frequenciesRepository();
    CountedAnswersRepository &countedAnswersRepository();
    PacksProgressRepository &packsProgressRepository();
    PracticeStationProgressRepository &practiceStationProgressRepository();
    PracticeQuestionFrequenciesRepository &practiceQuestionFrequenciesRepository();
    PracticeDataRepository &practiceDataRepository();
    // The clinical cases of the current course, held in memory, and the user's progress on them.
    MultiCasesRepository &multiCasesRepository();
    // Searches the cases the repository holds.
    SearchMultiCasesService &searchMultiCasesService();
    MultiCasesUserProgressRepositoryImpl &multiCasesUserProgressRepository();
    MultiCasesFavoritesRepositoryImpl &multiCasesFavoritesRepository();

    // Eager services.
    const QString &cacheFolder() const { return m_cacheFolder.get(); }
    PracticeFileStorageImpl &practiceFileStorage() const { return m_practiceFileStorage.get(); }
    UserSettingsRepository &userSettingsRepository() const { return m_userSettingsRepository.get(); }
    SyncStateRepository &syncStateRepository() const { return m_syncStateRepository.get(); }
    LegacyDataImport &courseUserDataImport() const { return m_courseUserDataImport.get(); }
    MultiCasesLegacyImport &multiCasesUserInfoImport() const { return m_multiCasesUserInfoImport.get(); }

    // Boxes whose stores come with their features.
    KeyValueBox &streakCacheBox() const { return *m_streakCacheBox.get(); }
    KeyValueBox &userBox() const { return *m_userBox.get(); }
    KeyValueBox &tooltipsBox() const { return *m_tooltipsBox.get(); }
    KeyValueBox &streakBox() const { return *m_streakBox.get(); }
    KeyValueBox &examAttemptsBox() const { return *m_examAttemptsBox.get(); }

private:
    using BoxHandle = KeyValueBox *;

    QCoro::Task<KeyValueBox *> openBoxInto(SetOnce<BoxHandle> &field, QString name);
    QCoro::Task<> openTypedBoxInto(SetOnce<BoxHandle> &field, QString name, AnyRecordAdapter adapter);

    StaticConfig m_config;
    AppPlatform &m_platform;
    CrashReporter &m_crashReporter;
    const TrustedRoots &m_trustedRoots;

    LazyField<SystemTimerSource> m_timerSource;
    LazyField<StreamSyncTrigger> m_syncTrigger;
    LazyField<ProgressClock> m_progressClock;
    LazyField<NetworkAvailabilityImpl> m_networkAvailability;
    LazyField<AppSettings> m_appSettings;
    LazyField<Network> m_network;
    LazyField<WebService> m_webService;
    LazyField<UrlProvider> m_urlProvider;
    LazyField<SectionsStorage> m_sectionsStorage;
    LazyField<SharedPreferences> m_sharedPreferences;
    LazyField<FallbackDeviceIdPlugin> m_deviceIdPlugin;
    LazyField<PushNotificationsPlugin> m_pushNotificationsPlugin;
    LazyField<DeviceIdProviderImpl> m_deviceIdProvider;
    LazyField<AppInfoProviderImpl> m_appInfoProvider;
    LazyField<AuthTokenProviderImpl> m_authTokenProvider;
    LazyField<FileRevealerImpl> m_fileRevealer;
    LazyField<ExternalLinkOpenerImpl> m_externalLinkOpener;
    LazyField<ServerApiImpl> m_serverApi;
    LazyField<CachedUserStore> m_cachedUser;
    LazyField<AuthRepositoryImpl> m_authRepository;
    LazyField<VelmoraDatabase> m_velmoraDatabase;
    LazyField<DatabaseQuestionsRepository> m_questionsRepository;
    LazyField<SearchMultiCasesService> m_searchMultiCasesService;
    LazyField<MultiCasesRepository> m_multiCasesContent;
    LazyField<PracticeDataRepositoryImpl> m_practiceDataRepository;
    LazyField<CoursesRepositoryImpl> m_coursesRepository;
    LazyField<CourseUserDataRepositoryImpl> m_courseUserDataRepository;
    LazyField<FavoritesRepositoryImpl> m_favoritesRepository;
    LazyField<MistakesRepositoryImpl> m_mistakesRepository;
    LazyField<FrequenciesRepositoryImpl> m_frequenciesRepository;
    LazyField<CountedAnswersRepositoryImpl> m_countedAnswersRepository;
    LazyField<PacksProgressRepositoryImpl> m_packsProgressRepository;
    LazyField<PracticeStationProgressRepositoryImpl> m_practiceStationProgressRepository;
    LazyField<PracticeQuestionFrequenciesRepositoryImpl> m_practiceQuestionFrequenciesRepository;
    LazyField<MultiCasesUserProgressRepositoryImpl> m_multiCasesUserProgressRepository;
    LazyField<MultiCasesFavoritesRepositoryImpl> m_multiCasesFavoritesRepository;
    LazyField<ProgressSyncAssembly> m_progressSync;
    LazyField<ProgressCleanupAssembly> m_progressCleanup;

    SetOnce<QString> m_documentsFolder;
    SetOnce<QString> m_cacheFolder;
    SetOnce<PracticeFileStorageImpl> m_practiceFileStorage;
    SetOnce<BoxHandle> m_streakCacheBox;
    SetOnce<BoxHandle> m_userBox;
    SetOnce<TokenEntry> m_tokenEntry;
    SetOnce<BoxHandle> m_userSettingsBox;
    SetOnce<UserSettingsRepository> m_userSettingsRepository;
    SetOnce<BoxHandle> m_syncStateBox;
    SetOnce<SyncStateRepository> m_syncStateRepository;
    SetOnce<LegacyDataImport> m_courseUserDataImport;
    SetOnce<MultiCasesLegacyImport> m_multiCasesUserInfoImport;
    SetOnce<BoxHandle> m_tooltipsBox;
    SetOnce<BoxHandle> m_onBoardingBox;
    SetOnce<BoxHandle> m_streakBox;
    SetOnce<BoxHandle> m_examAttemptsBox;
};

} // namespace tavrimo
