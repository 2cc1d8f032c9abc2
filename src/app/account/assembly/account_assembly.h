#pragma once

#include "account/assembly/account_lifecycle.h"
#include "account/assembly/account_profile_state.h"
#include "account/data/auth_state_listener.h"
#include "account/data/device_info_sync_interactor.h"
#include "data/device/device_info_provider_impl.h"
#include "data/device/device_push_token_info_storage_impl.h"
#include "exam_statistics/data/exam_attempts_queue.h"
#include "exam_statistics/data/exam_attempts_upload.h"
#include "streak/data/streak_repository_impl.h"

namespace tavrimo {

class AuthRepositoryImpl;
class CourseUserDataRepository;
class CrashReporter;
class DeviceIdPlugin;
class DeviceIdProviderImpl;
class KeyValueBox;
class RequestSyncProgressInteractor;
class ServerApi;

// The account and the streak without their screens: the login's follow-up work, the streak and
// its saved day, and the queue of finished exams.
class AccountAssembly {
public:
    struct Dependencies {
        AuthRepositoryImpl &auth;
        ServerApi &api;
        CrashReporter &crashReporter;
        RequestSyncProgressInteractor &syncRequests;
        KeyValueBox &streakCacheBox;
        KeyValueBox &streakBox;
        KeyValueBox &examAttemptsBox;
        // The device facts reported after each login.
        CourseUserDataRepository &courseUserData;
        DeviceIdPlugin &deviceIdPlugin;
        DeviceIdProviderImpl &deviceIds;
        // The sync's logout, over the account.
        AccountProfileState::CreateLogout createLogout;
    };

    explicit AccountAssembly(Dependencies dependencies);
    AccountAssembly(const AccountAssembly &) = delete;
    AccountAssembly &operator=(const AccountAssembly &) = delete;

    // What the application frame runs at start-up and on resuming.
    AccountLifecycle &lifecycle() { return m_lifecycle; }
    StreakRepositoryImpl &streak() { return m_streak; }
    ExamAttemptsUpload &examAttempts() { return m_examUpload; }
    ExamAttemptsQueue &examQueue() { return m_examQueue; }
    DevicePushTokenInfoStorage &pushTokens() { return m_pushTokens; }
    ProfileAccount &profileAccount() { return m_profileAccount; }

private:
    DeviceInfoProviderImpl m_deviceInfo;
    DevicePushTokenInfoStorageImpl m_pushTokens;
    DeviceInfoSyncInteractor m_deviceInfoSync;
    StreakDayCache m_streakCache;
    PendingStreakFinishStore m_pendingStreak;
    StreakRepositoryImpl m_streak;
    ExamAttemptsQueue m_examQueue;
    ExamAttemptsUpload m_examUpload;
    AuthStateListener m_listener;
    AccountLifecycle m_lifecycle;
    AccountProfileState m_profileAccount;
};

} // namespace tavrimo
