#include "data/web/app_settings.h"

namespace tavrimo {

namespace {

const QString kProtocol = QStringLiteral("https://");
const QString kPractice = QStringLiteral("practice");
const QString kMultiCases = QStringLiteral("multicases");
const QString kIos = QStringLiteral("ios"); // part of the content folder names on every platform
const QString kVelmora = QStringLiteral("velmora");

} // namespace

AppSettings::AppSettings(QString host)
    : host_(std::move(host)),
      baseUrl_(kProtocol + host_ + QStringLiteral("/tavrimo")),
      practiceUrl_(baseUrl_ + u'/' + kPractice),
      tasksUrl_(baseUrl_ + u'/' + kMultiCases + u'-' + kIos + QStringLiteral("-v1")),
      velmoraUrl_(baseUrl_ + u'/' + kVelmora + u'-' + kIos + QStringLiteral("-v1")),
      tasksImages_(baseUrl_ + QStringLiteral("/tasks-images"))
{
}

} // namespace tavrimo
