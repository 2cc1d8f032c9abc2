#pragma once

#include "domain/app_appearance.h"
#include "domain/entities/course.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// The texts the profile screens make of their data.
namespace tavrimo::profile_labels {

// "Темная тема", "Светлая тема", "Как в системе".
QString appearanceLabel(AppAppearance appearance);
// The course name with its section in brackets.
QString courseLabel(const Course &course);
// "120 тестов" or "120 тестов и 5 задач"; the words do not follow the number.
QString countText(int questionsCount, std::optional<int> multiCasesCount);
// The content date, "3 февраля 2026 г", in local time.
QString contentDateText(qint64 generatedDateMs);
// "03.02.2026 09:05" in local time; none for 0, which means never.
std::optional<QString> lastSyncText(qint64 lastSyncAtMs);

} // namespace tavrimo::profile_labels
