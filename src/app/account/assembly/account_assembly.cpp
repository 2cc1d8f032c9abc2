/*
 * Builds the account's long-lived objects from the services passed in and hands them to one
 * another. Members are initialised in the header's declaration order, not the order of this list,
 * and each is declared after the members handed to it.
 */
#include "account/assembly/account_assembly.h"

#include "account/data/auth_repository_impl.h"

namespace tavrimo {

AccountAssembly::AccountAssembly(Dependencies d)
    : m_deviceInfo(d.deviceIdPlugin, d.deviceIds),
      m_deviceInfoSync(d.api, d.courseUserData, m_deviceInfo, m_pushTokens),
      m_streakCache(d.streakCacheBox, &QDate::currentDate),
      m_pendingStreak(d.streakBox),
      m_streak({.api = d.api,
                .login = d.auth,
                .cache = m_streakCache,
                .pending = m_pendingStreak,
                .today = &QDate::currentDate}),
      m_examQueue(d.examAttemptsBox),
      m_examUpload(m_examQueue, d.api, d.auth),
      m_listener({.auth = d.auth,
                  .crashReporter = d.crashReporter,
                  .syncRequests = d.syncRequests,
                  .streak = m_streak,
                  .reportDeviceInfo =
                      [this](std::function<void(const std::exception &)> onError) {
                          // The captured this stays valid because the class can be neither copied
                          // nor moved. m_deviceInfoSync is declared before m_listener, so it
                          // outlives the listener that calls it.
                          return m_deviceInfoSync.run(std::move(onError));
                      }}),
      m_lifecycle(d.auth, m_listener, d.syncRequests, m_streak),
      m_profileAccount(d.auth, std::move(d.createLogout))
{
}

} // namespace tavrimo
