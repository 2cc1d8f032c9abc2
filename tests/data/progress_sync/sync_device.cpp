/*
 * Wires the parts of one test device together, with the database in its own temporary folder.
 * Initialisation follows the order of declaration in the class, so the folder exists before the
 * database, and the owner guard before the sync that uses it.
 */
#include "sync_device.h"

namespace testing_support {

using namespace tavrimo;

SyncDevice::SyncDevice(ServerApi &api)
    : m_db(m_dir.filePath(QStringLiteral("velmora.db")), kDevicePassphrase),
      m_applier(createProgressSyncChannels(m_db), m_atomic, m_crashReporter),
      m_gateway(api),
      m_owner(ProgressOwnerGuard::Services{m_probe,
                                           {createProgressSyncChannels(m_db), m_syncState, m_queue},
                                           [this]() -> QCoro::Task<std::optional<ForeignProgressChoice>> {
                                               // The choice is read when the question is put, so a
                                               // test can set it after building the device.
                                               ++foreignQuestions;
                                               std::optional<ForeignProgressChoice> choice = foreignChoice;
                                               co_return choice;
                                           }}),
      m_sync(SyncUserProgressInteractor::Services{createProgressSyncChannels(m_db), m_coordinator, m_syncState,
                                                  m_gateway, m_login, m_owner, m_network, m_applier, m_queue,
                                                  m_progressClock})
{
}

} // namespace testing_support
