#include "account/assembly/account_assembly.h"

#include "account/data/auth_repository_impl.h"

namespace tavrimo {

AccountAssembly::AccountAssembly(Dependencies d)
    : m_deviceInfo(d.deviceIdPlugin, d.deviceIds),
      m_deviceInfoSync(d.api, d.courseUserData, m_deviceInfo, m_pushTokens),
      m_streakCache(d.streakCacheBox, &QDate::currentDate),
      m_pendingStreak(d.streakBox),
      m_streak({d.api, d.auth, m_streakCache, m_pendingStreak, &QDate::currentDate}),
      m_examQueue(d.examAttemptsBox),
      m_examUpload(m_examQueue, d.api, d.auth),
      m_listener({d.auth, d.crashReporter, d.syncRequests, m_streak,
                  [this](std::function<void(const std::exception &)> onError) {
                      return m_deviceInfoSync.run(std::move(onError));
                  }}),
      m_lifecycle(d.auth, m_listener, d.syncRequests, m_streak),
      m_profileAccount(d.auth, std::move(d.createLogout))
{
}

} // namespace tavrimo
