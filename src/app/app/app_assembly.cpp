/*
 * Builds the long-lived services at startup. init() finds the documents folder, creates the cache
 * and practice folders, then opens the boxes one at a time and runs the two imports between them.
 * Each step stores its result in a set-once field, which the getters read, so a getter for an
 * eager field belongs after the step that fills it.
 */
#include "app/app_assembly.h"

#include "app/app_platform.h"
#include "app/legacy_data_import.h"
#include "practice/practice_file_storage_impl.h"

#include <QDir>
#include <stdexcept>

namespace tavrimo {
namespace {

QString ensureFolder(const QString &path)
{
    // mkpath() creates missing parents and succeeds if the folder exists, so only a real failure
    // throws and stops the startup.
    if (!QDir().mkpath(path))
        throw std::runtime_error("Cannot create folder " + path.toStdString());
    return path;
}

} // namespace

// Only names the fields; nothing is opened or created until init() runs.
AppAssembly::AppAssembly(StaticConfig config, AppPlatform &platform)
    : m_config(std::move(config)),
      m_platform(platform),
      m_cacheFolder("_cacheFolder"),
      m_practiceFileStorage("practiceFileStorage"),
      m_streakCacheBox("streakCache"),
      m_userBox("userLocalStorage"),
      m_userSettingsBox("userSettingsRepository"),
      m_syncStateBox("syncStateRepository"),
      m_courseUserDataRepository("courseUserDataRepository"),
      m_multiCasesUserInfoRepository("multiCasesUserInfoRepository"),
      m_tooltipsBox("tooltipsRepository"),
      m_onBoardingBox("onBoardingRepository"),
      m_streakBox("streakLocalStorage"),
      m_examAttemptsBox("examAttemptsLocalStorage")
{
}

// Defined here because destroying the fields needs the complete service types, which the header
// only declares.
AppAssembly::~AppAssembly() = default;

QCoro::Task<> AppAssembly::init()
{
    auto documentsTask = m_platform.documentsFolder();
    const QString documents = co_await std::move(documentsTask);
    // set() gives back the stored string, and the practice folder is built from it: for documents
    // "/d" the two are "/d/cache" and "/d/cache/practice".
    const QString &cache = m_cacheFolder.set(std::make_unique<QString>(ensureFolder(documents + "/cache")));
    const QString practiceFolder = ensureFolder(cache + "/practice");
    m_practiceFileStorage.set(std::make_unique<PracticeFileStorageImpl>(practiceFolder, m_config.practiceKey));

    co_await openBoxInto(m_streakCacheBox, QStringLiteral("streak_cache"));
    co_await openTypedBoxInto(m_userBox, QStringLiteral("user"), kUserRecordTypeId);
    co_await openBoxInto(m_userSettingsBox, QStringLiteral("user_settings"));
    co_await openBoxInto(m_syncStateBox, QStringLiteral("sync_state"));

    // Needs the user settings box opened above. Both imports share that box and are told apart by
    // their flag names.
    auto &courseUserData = m_courseUserDataRepository.set(
        std::make_unique<LegacyDataImport>(userSettingsBox(), QStringLiteral("isUserDataMigrated")));
    // Awaited before the second import starts, so the two never work on the settings box at once.
    co_await courseUserData.init();
    auto &multiCasesUserInfo = m_multiCasesUserInfoRepository.set(
        std::make_unique<LegacyDataImport>(userSettingsBox(), QStringLiteral("isMultiCasesDataMigrated")));
    co_await multiCasesUserInfo.init();

    co_await openBoxInto(m_tooltipsBox, QStringLiteral("tooltips"));
    co_await openBoxInto(m_onBoardingBox, QStringLiteral("onBoarding"));
    co_await openBoxInto(m_streakBox, QStringLiteral("streak_box"));
    co_await openTypedBoxInto(m_examAttemptsBox, QStringLiteral("exam_attempts"), kPendingExamAttemptTypeId);
}

// The field is a reference used after the wait, so it must outlive the task; init() meets this by
// awaiting each call. The name is taken by value, so it lives in the coroutine.
QCoro::Task<> AppAssembly::openBoxInto(SetOnce<BoxHandle> &field, QString name)
{
    auto task = m_platform.openBox(name);
    KeyValueBox *box = co_await std::move(task);
    // Stores a pointer only: the field owns the handle, not the box behind it.
    field.set(std::make_unique<BoxHandle>(box));
}

QCoro::Task<> AppAssembly::openTypedBoxInto(SetOnce<BoxHandle> &field, QString name, int recordTypeId)
{
    auto task = m_platform.openTypedBox(name, recordTypeId);
    KeyValueBox *box = co_await std::move(task);
    field.set(std::make_unique<BoxHandle>(box));
}

} // namespace tavrimo
