#include "common/texts/russian_plural.h"

namespace tavrimo {

QString russianPlural(qint64 count, const QString &one, const QString &few, const QString &many)
{
    // Remainders of the absolute value: a negative count takes the form of its magnitude.
    const qint64 magnitude = count < 0 ? -count : count;
    const qint64 lastDigit = magnitude % 10;
    const qint64 lastTwo = magnitude % 100;
    if (lastDigit == 1 && lastTwo != 11)
        return one;
    if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 10 || lastTwo > 19))
        return few;
    return many;
}

QString dayWord(qint64 count)
{
    return russianPlural(count, QStringLiteral("день"), QStringLiteral("дня"), QStringLiteral("дней"));
}

} // namespace tavrimo
