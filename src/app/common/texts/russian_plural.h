#pragma once

#include <QString>

namespace tavrimo {

// The Russian form of a noun for a count: `one` for 1, 21, 101; `few` for 2-4, 22-24; `many` for
// 0, 5-20, 111.
QString russianPlural(qint64 count, const QString &one, const QString &few, const QString &many);

// "день", "дня" or "дней" for the count.
QString dayWord(qint64 count);

} // namespace tavrimo
