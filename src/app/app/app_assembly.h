#pragma once

#include "app/set_once.h"
#include "app/static_config.h"

#include <QCoroTask>
#include <QString>

namespace tavrimo {

class AppPlatform;
class KeyValueBox;
class LegacyDataImport;
class PracticeFileStorageImpl;

// The composition root: owns every long-lived service for the life of the process. Eager
// fields are set by init(); lazy ones are created on first read and then kept.
class AppAssembly {
public:
    AppAssembly(StaticConfig config, AppPlatform &platform);
    ~AppAssembly();
    AppAssembly(const AppAssembly &) = delete;
    AppAssembly &operator=(const AppAssembly &) = delete;

    // Folders, key-value boxes and the one-time imports, in their fixed order.
    QCoro::Task<> init();

    const StaticConfig &config() const { return m_config; }
    const QString &cacheFolder() const { return m_cacheFolder.get(); }
    PracticeFileStorageImpl &practiceFileStorage() const { return m_practiceFileStorage.get(); }

    KeyValueBox &streakCacheBox() const { return *m_streakCacheBox.get(); }
    KeyValueBox &userBox() const { return *m_userBox.get(); }
    KeyValueBox &userSettingsBox() const { return *m_userSettingsBox.get(); }
    KeyValueBox &syncStateBox() const { return *m_syncStateBox.get(); }
    KeyValueBox &tooltipsBox() const { return *m_tooltipsBox.get(); }
    KeyValueBox &onBoardingBox() const { return *m_onBoardingBox.get(); }
    KeyValueBox &streakBox() const { return *m_streakBox.get(); }
    KeyValueBox &examAttemptsBox() const { return *m_examAttemptsBox.get(); }

    LegacyDataImport &courseUserDataRepository() const { return m_courseUserDataRepository.get(); }
    LegacyDataImport &multiCasesUserInfoRepository() const { return m_multiCasesUserInfoRepository.get(); }

    // Record type ids of the typed boxes.
    static constexpr int kUserRecordTypeId = 9;
    static constexpr int kStreakRecordTypeId = 19;
    static constexpr int kPendingExamAttemptTypeId = 117;

private:
    using BoxHandle = KeyValueBox *;

    QCoro::Task<> openBoxInto(SetOnce<BoxHandle> &field, QString name);
    QCoro::Task<> openTypedBoxInto(SetOnce<BoxHandle> &field, QString name, int recordTypeId);

    StaticConfig m_config;
    AppPlatform &m_platform;

    SetOnce<QString> m_cacheFolder;
    SetOnce<PracticeFileStorageImpl> m_practiceFileStorage;
    SetOnce<BoxHandle> m_streakCacheBox;
    SetOnce<BoxHandle> m_userBox;
    SetOnce<BoxHandle> m_userSettingsBox;
    SetOnce<BoxHandle> m_syncStateBox;
    SetOnce<LegacyDataImport> m_courseUserDataRepository;
    SetOnce<LegacyDataImport> m_multiCasesUserInfoRepository;
    SetOnce<BoxHandle> m_tooltipsBox;
    SetOnce<BoxHandle> m_onBoardingBox;
    SetOnce<BoxHandle> m_streakBox;
    SetOnce<BoxHandle> m_examAttemptsBox;
};

} // namespace tavrimo
