/*
 * Builds the content addresses once from the host, so the getters only hand out finished strings.
 */
#include "data/web/app_settings.h"

namespace tavrimo {

namespace {

const QString kProtocol = QStringLiteral("https://");
const QString kPractice = QStringLiteral("practice");
const QString kMultiCases = QStringLiteral("multicases");
const QString kIos = QStringLiteral("ios"); // part of the content folder names on every platform
const QString kVelmora = QStringLiteral("velmora");

} // namespace

// Members initialise in the header's declaration order, so m_baseUrl must stay declared after
// m_host and before the addresses built on it. The tasks path becomes
// "/tavrimo/multicases-ios-v1".
AppSettings::AppSettings(QString host)
    : m_host(std::move(host)),
      m_baseUrl(kProtocol + m_host + QStringLiteral("/tavrimo")),
      m_practiceUrl(m_baseUrl + u'/' + kPractice),
      m_tasksUrl(m_baseUrl + u'/' + kMultiCases + u'-' + kIos + QStringLiteral("-v1")),
      m_velmoraUrl(m_baseUrl + u'/' + kVelmora + u'-' + kIos + QStringLiteral("-v1")),
      m_tasksImages(m_baseUrl + QStringLiteral("/tasks-images"))
{
}

} // namespace tavrimo
