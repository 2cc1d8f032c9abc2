/*
 * Checks the converters that store lists and clinical-case structures in database columns, mostly
 * by writing a value with toSql and comparing what fromSql gives back. Answers have two read
 * paths, fromSql for rows and answersFromSql for the Answer model, and both are held against the
 * generated protobuf parser, which decides what counts as valid bytes. Damaged blobs and unknown
 * stored values must end in DatabaseError and not in a partly filled value.
 */
#include "data/db/schema/blob_converters.h"
#include "data/db/schema/multi_case_converters.h"
#include "data/db/sqlite/database_error.h"
#include "data/proto/database_blobs.pb.h"

#include <gtest/gtest.h>

using namespace tavrimo;

TEST(BlobConverters, EmptyListsAreZeroBytesAndReadBackEmpty)
{
    // Zero bytes are the stored form of an empty list, so an empty blob is a valid value and must
    // not be taken for damage.
    EXPECT_TRUE(IntArrayConverter::toSql({}).isEmpty());
    EXPECT_TRUE(StringArrayConverter::toSql({}).isEmpty());
    EXPECT_TRUE(QuestionAnswersConverter::toSql({}).isEmpty());
    EXPECT_TRUE(IntArrayConverter::fromSql({}).empty());
    EXPECT_TRUE(StringArrayConverter::fromSql({}).empty());
    EXPECT_TRUE(QuestionAnswersConverter::fromSql({}).empty());
}

TEST(BlobConverters, ListsKeepTheirOrderAndValues)
{
    // The ids are neither sorted nor all positive, and they include the largest 32-bit value, so
    // sorting, lost signs and narrowing would all show.
    const std::vector<std::int32_t> ids{900, 3, -7, 2147483647, 0};
    EXPECT_EQ(IntArrayConverter::fromSql(IntArrayConverter::toSql(ids)), ids);

    const std::vector<QString> cases{QStringLiteral("b-2"), QStringLiteral("a-1"), QStringLiteral("Задача")};
    EXPECT_EQ(StringArrayConverter::fromSql(StringArrayConverter::toSql(cases)), cases);

    // The second answer has an empty text, which must come back as an empty string while its id
    // and flag stay in place.
    const std::vector<QuestionAnswer> answers{{3, QStringLiteral("Аспирин"), false}, {1, QString(), true}};
    EXPECT_EQ(QuestionAnswersConverter::fromSql(QuestionAnswersConverter::toSql(answers)), answers);
}

TEST(BlobConverters, AnswersReadAsOneGroupKeepTheirOrderAndFields)
{
    const std::vector<QuestionAnswer> stored{
        {3, QStringLiteral("Аспирин"), false}, {1, QString(), true}, {2, QStringLiteral("Гепарин"), true}};
    const QList<Answer> answers = QuestionAnswersConverter::answersFromSql(QuestionAnswersConverter::toSql(stored));
    ASSERT_EQ(answers.size(), 3);
    for (qsizetype i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(i);
        // Answer is another type than the stored QuestionAnswer, so its three values are put back
        // into one to compare them in a single step.
        EXPECT_EQ((QuestionAnswer{answers[i].id(), answers[i].text(), answers[i].isCorrect()}), stored[i]);
    }
    // The second read path must agree with fromSql at both ends: no bytes mean no answers, and
    // damaged bytes throw.
    EXPECT_TRUE(QuestionAnswersConverter::answersFromSql({}).isEmpty());
    EXPECT_THROW(QuestionAnswersConverter::answersFromSql(QByteArray::fromHex("0aff")), DatabaseError);
}

// The stored answers are read without the generated parser: they read as it reads them, and what it
// refuses fails the read.
TEST(BlobConverters, StoredAnswersReadAsTheGeneratedParserReadsThem)
{
    // Covers a negative id and the largest one, Cyrillic and Latin text, and both values of the
    // flag.
    const std::vector<QuestionAnswer> answers{{-5, QStringLiteral("Аспирин"), true}, {2147483647, "B", false}};
    const struct {
        QByteArray bytes;
        // Whether the generated parser accepts the bytes. The loop checks this against the parser
        // itself before it tests the converters, so a wrong entry in the table fails as such.
        bool valid;
    } cases[] = {
        {QByteArray(), true},
        {QuestionAnswersConverter::toSql(answers), true},
        // Unknown fields of every wire type, in an answer and in the list.
        {QByteArray::fromHex("0a1b0801120241421801200729010203040506070835010203043a015810051a00"), true},
        {QByteArray::fromHex("0a021200"), true}, // an empty text at the very end
        {QByteArray::fromHex("0a00"), true}, // an answer with every field left out
        {QByteArray::fromHex("0aff"), false}, // a list item longer than the bytes
        {QByteArray::fromHex("0a0312054142"), false}, // a text longer than its answer
        {QByteArray::fromHex("0a010b"), false}, // an unterminated group
        {QByteArray::fromHex("00"), false}, // tag 0
        {QByteArray::fromHex("0a0208ff"), false}, // an unterminated id
        {QByteArray::fromHex("0a012d"), false}, // a fixed32 field cut short
        {QByteArray::fromHex("0200"), false}, // a field numbered 0 in the list
        {QByteArray::fromHex("0a020200"), false}, // ...and in an answer
        {QByteArray::fromHex("010000000000000000"), false}, // ...of another wire type
        {QByteArray::fromHex("0b0c0a00"), true}, // a whole group, skipped as unknown
        {QByteArray::fromHex("0c"), false}, // a group's end without its start
        {QByteArray::fromHex("8a8080800000"), true}, // a tag in 5 bytes, the longest there is
        {QByteArray::fromHex("8a808080800000"), false}, // ...and in 6
    };
    for (const auto &c : cases) {
        // Adds the bytes in hex to each failure message, since the cases have no names.
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        proto::db::QuestionAnswerList message;
        // ASSERT ends the whole test here: if the parser and the table disagree, the remaining
        // checks have nothing to be measured by.
        ASSERT_EQ(message.ParseFromArray(c.bytes.constData(), int(c.bytes.size())), c.valid);
        if (!c.valid) {
            EXPECT_THROW(QuestionAnswersConverter::fromSql(c.bytes), DatabaseError);
            EXPECT_THROW(QuestionAnswersConverter::answersFromSql(c.bytes), DatabaseError);
            // Refused bytes leave no message worth comparing, so the case ends once both read
            // paths have thrown.
            continue;
        }
        // The expected answers are taken from the parsed message and not written by hand, so
        // fields left out get whatever default the parser gives them.
        std::vector<QuestionAnswer> expected;
        for (const auto &item : message.answers())
            expected.push_back({item.id(), QString::fromStdString(item.text()), item.is_correct()});
        EXPECT_EQ(QuestionAnswersConverter::fromSql(c.bytes), expected);
    }
}

TEST(BlobConverters, AnAnswerTextThatIsNotUtf8ReadsWithReplacementCharacters)
{
    // Answer 1 with the text bytes "A", 0xff.
    const QByteArray bytes = QByteArray::fromHex("0a060801120241ff");
    // The byte 0xff cannot occur in UTF-8. It becomes U+FFFD and the read goes on, so one bad text
    // does not make the whole list unreadable.
    EXPECT_EQ(QuestionAnswersConverter::fromSql(bytes).at(0).text, QStringLiteral("A\uFFFD"));
    EXPECT_EQ(QuestionAnswersConverter::answersFromSql(bytes).at(0).text(), QStringLiteral("A\uFFFD"));
}

TEST(BlobConverters, IdsAreStoredPacked)
{
    // Field 1, wire type 2 (length-delimited): the packed encoding.
    const QByteArray bytes = IntArrayConverter::toSql({1, 2, 3});
    // One tag byte, the length 3, then the three ids. Unpacked ids would repeat the tag before
    // each of them, and the stored bytes would differ.
    EXPECT_EQ(bytes, QByteArray::fromHex("0a03010203"));
}

TEST(BlobConverters, DamagedBytesFailTheRead)
{
    // The same bytes go to every protobuf-based converter here, so each one is shown to report
    // damage as DatabaseError.
    const QByteArray garbage = QByteArray::fromHex("0aff");
    EXPECT_THROW(IntArrayConverter::fromSql(garbage), DatabaseError);
    EXPECT_THROW(StringArrayConverter::fromSql(garbage), DatabaseError);
    EXPECT_THROW(QuestionAnswersConverter::fromSql(garbage), DatabaseError);
    EXPECT_THROW(MultiCaseDescriptionConverter::fromSql(garbage), DatabaseError);
    EXPECT_THROW(MultiCaseQuestionsConverter::fromSql(garbage), DatabaseError);
    EXPECT_THROW(MultiCaseExamResultConverter::fromSql(garbage), DatabaseError);
}

TEST(MultiCaseConverters, DescriptionRoundTrips)
{
    // The five texts all differ, so two swapped fields would fail the comparison. The last list
    // holds pairs, one of them with an empty second text.
    const MultiCaseDescription description{
        QStringLiteral("Ситуация"),
        QStringLiteral("Жалобы"),
        QStringLiteral("Жизнь"),
        QStringLiteral("Болезнь"),
        QStringLiteral("Статус"),
        {{QStringLiteral("ЭКГ"), QStringLiteral("ритм")}, {QStringLiteral("ОАК"), QString()}}};
    EXPECT_EQ(MultiCaseDescriptionConverter::fromSql(MultiCaseDescriptionConverter::toSql(description)), description);
}

TEST(MultiCaseConverters, QuestionsKeepTypeAndResultPresence)
{
    // The three questions cover the three states of the optional result: present but empty,
    // absent, and a text with a line break. Each also has another type.
    const std::vector<MultiCaseQuestion> questions{
        {1,
         QStringLiteral("Диагноз?"),
         {QStringLiteral("нет")},
         {{QStringLiteral("да"), QStringLiteral("потому")}},
         MultiCaseQuestionType::healing,
         QString()},
        {2, QStringLiteral("Лечение?"), {}, {}, MultiCaseQuestionType::diagnosis, std::nullopt},
        {3, QStringLiteral("Итог"), {}, {}, MultiCaseQuestionType::survey, QStringLiteral("Заголовок\nТекст")}};
    const auto back = MultiCaseQuestionsConverter::fromSql(MultiCaseQuestionsConverter::toSql(questions));
    EXPECT_EQ(back, questions);
    ASSERT_TRUE(back[0].result.has_value()); // an empty present text is still a result
    EXPECT_FALSE(back[1].result.has_value());
}

TEST(MultiCaseConverters, UnknownStoredTypeFails)
{
    // Puts the number 9, which is no known type, into the message by a cast. It serializes without
    // trouble, so the refusal has to come from the converter.
    proto::db::MultiCaseQuestionsListBlob message;
    message.add_questions()->set_type(static_cast<proto::db::MultiCaseQuestionBlob::Types>(9));
    const std::string bytes = message.SerializeAsString();
    // Caught by hand, because the text of the error is checked along with its type.
    try {
        MultiCaseQuestionsConverter::fromSql(QByteArray(bytes.data(), qsizetype(bytes.size())));
        FAIL() << "an unknown type was accepted";
    } catch (const DatabaseError &e) {
        EXPECT_STREQ(e.what(), "Unknown type");
    }
}

TEST(MultiCaseConverters, ExamResultAndMedal)
{
    // Two different numbers, so a converter that swapped the fields would be noticed.
    const MultiCaseExamResult result{7, 9};
    EXPECT_EQ(MultiCaseExamResultConverter::fromSql(MultiCaseExamResultConverter::toSql(result)), result);

    // The medal is stored as text, so these names are part of the file format: renaming one would
    // make rows already written unreadable, just as 'platinum' is refused below.
    const std::pair<MultiCaseMedal, const char *> medals[] = {{MultiCaseMedal::none, "none"},
                                                              {MultiCaseMedal::bronze, "bronze"},
                                                              {MultiCaseMedal::silver, "silver"},
                                                              {MultiCaseMedal::gold, "gold"}};
    for (const auto &[medal, name] : medals) {
        EXPECT_EQ(MultiCaseMedalConverter::toSql(medal), QString::fromLatin1(name));
        EXPECT_EQ(MultiCaseMedalConverter::fromSql(QString::fromLatin1(name)), medal);
    }
    EXPECT_THROW(MultiCaseMedalConverter::fromSql(QStringLiteral("platinum")), DatabaseError);
}
