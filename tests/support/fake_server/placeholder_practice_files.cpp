/*
 * Builds the practice index and practice data as raw message bytes through WireWriter, where the
 * first argument of each call is a field number. The data is assembled from the inside out:
 * answers go into questions, questions into a test, the test into the materials of one station,
 * and the station into the outer message. A reader finds values by those numbers alone, so they
 * must agree with the numbers it decodes.
 */
#include "placeholder_practice_files.h"

#include "wire_writer.h"

namespace testing_support {

namespace {

// Also used for both columns of the matching question, whose items have the same two fields.
WireWriter answer(int id, const QString &text)
{
    return WireWriter().varint(1, id).text(2, text);
}

// The kind of a question is told by the field its body sits in, here 10 to 13, and not by a
// separate value.
WireWriter question(int id, const QString &text, int kindField, const WireWriter &kind)
{
    return WireWriter().varint(1, id).text(2, text).message(kindField, kind);
}

} // namespace

QByteArray placeholderPracticeIndex(const QString &hash)
{
    return WireWriter().text(1, hash).encoded();
}

QByteArray placeholderPracticeData(const QString &hash)
{
    // Writing field 1 again adds another element to a repeated field. Field 2 holds the id of the
    // right answer, not its index.
    const WireWriter single = WireWriter()
                                  .message(1, answer(1, QStringLiteral("Обработать руки")))
                                  .message(1, answer(2, QStringLiteral("Надеть перчатки")))
                                  .varint(2, 1);
    // The right ids are packed into field 2; answer 3 is the wrong option.
    const WireWriter multi = WireWriter()
                                 .message(1, answer(1, QStringLiteral("Пульс")))
                                 .message(1, answer(2, QStringLiteral("Дыхание")))
                                 .message(1, answer(3, QStringLiteral("Цвет глаз")))
                                 .packed(2, {1, 2});
    // Field 2 lists answer ids in their right order, which here equals the order of the answers.
    const WireWriter ordering = WireWriter()
                                    .message(1, answer(1, QStringLiteral("Оценить безопасность")))
                                    .message(1, answer(2, QStringLiteral("Проверить сознание")))
                                    .message(1, answer(3, QStringLiteral("Вызвать помощь")))
                                    .packed(2, {1, 2, 3});
    // Each column numbers its items from 1, so the pair (2, 2) joins the second drug to the second
    // dose.
    const WireWriter pairs = WireWriter()
                                 .message(1, answer(1, QStringLiteral("Адреналин")))
                                 .message(1, answer(2, QStringLiteral("Амиодарон")))
                                 .message(2, answer(1, QStringLiteral("1 мг")))
                                 .message(2, answer(2, QStringLiteral("300 мг")))
                                 .message(3, WireWriter().varint(1, 1).varint(2, 1))
                                 .message(3, WireWriter().varint(1, 2).varint(2, 2));
    const WireWriter stationTest =
        WireWriter()
            .message(1, question(1, QStringLiteral("С чего начать?"), 10, single))
            .message(1, question(2, QStringLiteral("Что оценить?"), 11, multi))
            .message(1, question(3, QStringLiteral("Расположите действия по порядку"), 12, ordering))
            .message(1, question(4, QStringLiteral("Сопоставьте препарат и дозу"), 13, pairs));
    const WireWriter materials =
        WireWriter()
            .message(1,
                     WireWriter()
                         .text(1, QStringLiteral("Паспорт станции"))
                         .text(2, QStringLiteral("https://127.0.0.1/passport.pdf")))
            .message(2, WireWriter().text(1, QStringLiteral("Тест по станции")).message(5, stationTest));
    const WireWriter station =
        WireWriter().varint(1, 1).text(2, QStringLiteral("Базовая сердечно-лёгочная реанимация")).message(3, materials);
    // The station is wrapped in one more message, as its field 1, before it goes into field 2. The
    // hash is field 3 here but field 1 in the index.
    return WireWriter()
        .message(1,
                 WireWriter()
                     .text(1, QStringLiteral("Перечень станций"))
                     .text(2, QStringLiteral("https://127.0.0.1/osce.pdf")))
        .message(2, WireWriter().message(1, station))
        .text(3, hash)
        .encoded();
}

} // namespace testing_support
