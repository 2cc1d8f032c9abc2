/*
 * Converts the clinical-case value types to column values and back. Descriptions, question lists
 * and exam results are copied field by field into protobuf messages and stored as bytes, while
 * medals are stored as a word. Each pair of toSql and fromSql has to cover the same message
 * fields, since a field handled on one side only is lost on the round trip. The conversions share
 * no state beyond the constant list of medal names.
 */
#include "data/db/schema/multi_case_converters.h"

#include "data/db/schema/blob_message.h"
#include "data/proto/database_blobs.pb.h"
#include "data/proto/proto_strings.h"

#include <array>

namespace tavrimo {

namespace {

using proto_strings::utf8;

} // namespace

QByteArray MultiCaseDescriptionConverter::toSql(const MultiCaseDescription &description)
{
    proto::db::MultiCaseDescriptionBlob message;
    message.set_situation(utf8(description.situation));
    message.set_complaints(utf8(description.complaints));
    message.set_historyoflife(utf8(description.historyOfLife));
    message.set_historyofdisease(utf8(description.historyOfDisease));
    message.set_status(utf8(description.status));
    // The title goes into the message's name and the text into its value; fromSql undoes this
    // pairing by position.
    for (const auto &condition : description.additionalConditions) {
        auto *item = message.add_additional_conditions();
        item->set_name(utf8(condition.title));
        item->set_value(utf8(condition.text));
    }
    return blob::toBytes(message);
}

MultiCaseDescription MultiCaseDescriptionConverter::fromSql(const QByteArray &bytes)
{
    const auto message = blob::parse<proto::db::MultiCaseDescriptionBlob>(bytes);
    // Values are matched to members by position, so this order must follow the declaration of
    // MultiCaseDescription. Two swapped texts would still compile.
    MultiCaseDescription description{blob::text(message.situation()),     blob::text(message.complaints()),
                                     blob::text(message.historyoflife()), blob::text(message.historyofdisease()),
                                     blob::text(message.status()),        {}};
    for (const auto &item : message.additional_conditions())
        description.additionalConditions.push_back({blob::text(item.name()), blob::text(item.value())});
    return description;
}

QByteArray MultiCaseQuestionsConverter::toSql(const std::vector<MultiCaseQuestion> &questions)
{
    proto::db::MultiCaseQuestionsListBlob message;
    for (const MultiCaseQuestion &question : questions) {
        auto *item = message.add_questions();
        item->set_id(question.id);
        item->set_question(utf8(question.question));
        for (const QString &answer : question.incorrectAnswers)
            item->add_incorrect_answers(utf8(answer));
        for (const auto &correct : question.correctAnswers) {
            auto *answer = item->add_correct_answers();
            answer->set_answer(utf8(correct.answer));
            answer->set_explanation(utf8(correct.explanation));
        }
        // Stored as the enum's own number, so MultiCaseQuestionType and the protobuf Types must
        // keep the same numbering.
        item->set_type(static_cast<proto::db::MultiCaseQuestionBlob::Types>(question.type));
        // An absent result leaves the field unset, which fromSql detects with has_result. An empty
        // text is set and so stays distinct from no result.
        if (question.result)
            item->set_result(utf8(*question.result));
    }
    return blob::toBytes(message);
}

std::vector<MultiCaseQuestion> MultiCaseQuestionsConverter::fromSql(const QByteArray &bytes)
{
    const auto message = blob::parse<proto::db::MultiCaseQuestionsListBlob>(bytes);
    std::vector<MultiCaseQuestion> questions;
    questions.reserve(message.questions_size());
    for (const auto &item : message.questions()) {
        // Held as an int so that the range is checked before the cast. The check takes healing as
        // the highest type: an enumerator added after it is rejected until the bound moves. One
        // bad question fails the whole list.
        const int type = item.type();
        if (type < 0 || type > int(MultiCaseQuestionType::healing))
            throw DatabaseError(QStringLiteral("Unknown type"));
        MultiCaseQuestion question{item.id(), blob::text(item.question()), {}, {}, MultiCaseQuestionType(type), {}};
        for (const std::string &answer : item.incorrect_answers())
            question.incorrectAnswers.push_back(blob::text(answer));
        for (const auto &correct : item.correct_answers())
            question.correctAnswers.push_back({blob::text(correct.answer()), blob::text(correct.explanation())});
        if (item.has_result())
            question.result = blob::text(item.result());
        questions.push_back(std::move(question));
    }
    return questions;
}

QByteArray MultiCaseExamResultConverter::toSql(const MultiCaseExamResult &result)
{
    proto::db::MultiCaseExamResultBlob message;
    message.set_correctanswerscount(result.correctCount);
    message.set_totalanswerscount(result.allCount);
    return blob::toBytes(message);
}

MultiCaseExamResult MultiCaseExamResultConverter::fromSql(const QByteArray &bytes)
{
    const auto message = blob::parse<proto::db::MultiCaseExamResultBlob>(bytes);
    // Positional as well: the correct count comes first, then the total.
    return {message.correctanswerscount(), message.totalanswerscount()};
}

namespace {

// The position of a name is the number of its medal, in both directions: "silver" sits at index 2
// and reads back as MultiCaseMedal(2). Reordering the list changes what stored rows mean, and
// rewording an entry makes rows with the old word unreadable.
const std::array<QString, 4> &medalNames()
{
    static const std::array<QString, 4> names{QStringLiteral("none"), QStringLiteral("bronze"),
                                              QStringLiteral("silver"), QStringLiteral("gold")};
    return names;
}

} // namespace

// at() checks the index, so a medal number above 3 throws std::out_of_range instead of reading
// past the array.
QString MultiCaseMedalConverter::toSql(MultiCaseMedal medal)
{
    return medalNames().at(std::size_t(medal));
}

// The match is exact and case-sensitive, so "Gold" is refused just like an unknown word; there is
// no fallback to the none medal.
MultiCaseMedal MultiCaseMedalConverter::fromSql(const QString &name)
{
    const auto &names = medalNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return MultiCaseMedal(i);
    throw DatabaseError(QStringLiteral("Unknown medal: %1").arg(name));
}

} // namespace tavrimo
