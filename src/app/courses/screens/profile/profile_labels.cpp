/*
 * Turns plain profile values into the Russian texts shown to the user, with no state kept between
 * calls.
 */
#include "courses/screens/profile/profile_labels.h"

#include "common/time_texts.h"

#include <QDateTime>

namespace tavrimo::profile_labels {

namespace {

QString twoDigits(int value)
{
    // Pads on the left to two characters: 3 gives "03", 12 stays "12".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString appearanceLabel(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::dark:
        return QStringLiteral("Темная тема");
    case AppAppearance::light:
        return QStringLiteral("Светлая тема");
    case AppAppearance::system:
        break;
    }
    return QStringLiteral("Как в системе");
}

QString courseLabel(const Course &course)
{
    return course.name() + QStringLiteral(" (") + course.sectionName() + u')';
}

QString countText(int questionsCount, std::optional<int> multiCasesCount)
{
    // Only an absent case count drops the second part: 120 with a present 0 gives "120 тестов и 0
    // задач".
    const QString tests = QString::number(questionsCount) + QStringLiteral(" тестов");
    if (!multiCasesCount)
        return tests;
    return tests + QStringLiteral(" и ") + QString::number(*multiCasesCount) + QStringLiteral(" задач");
}

QString contentDateText(qint64 generatedDateMs)
{
    // The day is taken in local time, so it can differ from the UTC day: 22:30 UTC on 2 February
    // is already 3 February at UTC+3.
    return time_texts::formattedDate(QDateTime::fromMSecsSinceEpoch(generatedDateMs).toLocalTime().date());
}

std::optional<QString> lastSyncText(qint64 lastSyncAtMs)
{
    if (lastSyncAtMs == 0)
        return std::nullopt;
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(lastSyncAtMs).toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    return twoDigits(date.day()) + u'.' + twoDigits(date.month()) + u'.' + QString::number(date.year()) + u' '
        + twoDigits(time.hour()) + u':' + twoDigits(time.minute());
}

} // namespace tavrimo::profile_labels
