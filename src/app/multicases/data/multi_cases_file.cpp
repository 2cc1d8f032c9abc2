/*
 * Converts the parsed protobuf messages of a course's case file into the domain's MultiCases.
 * Cases come first, each with its description, questions and optional diagnosis, then the topics,
 * which refer to cases by id. The course id is not read from the file but passed in and attached
 * to the case and topic ids.
 */
#include "multicases/data/multi_cases_file.h"

#include "data/content/content_decoder.h"
#include "data/proto/clinical_case_content.pb.h"
#include "data/proto/proto_strings.h"

namespace tavrimo {

namespace {

using proto_strings::text;

// The file's mark of a question without a result.
constexpr char kNoCaseResult[] = "--empty";

// Every question of a downloaded file is a survey, whatever its own type fields say.
MultiCaseQuestion caseQuestionFromFile(const proto::tasks::TestProto &test, int id)
{
    MultiCaseQuestion question;
    question.id = id;
    question.question = text(test.text());
    for (const auto &answer : test.incorrect_answers())
        question.incorrectAnswers.push_back(text(answer));
    for (const auto &answer : test.correct_answer())
        question.correctAnswers.push_back({text(answer.answer()), text(answer.explanation())});
    // Only the exact marker leaves the result absent; an empty field still gives a present, empty
    // text.
    if (test.result() != kNoCaseResult)
        question.result = text(test.result());
    return question;
}

MultiCaseDescription caseDescriptionFromFile(const proto::tasks::ConditionProto &condition)
{
    // The values are matched to the members by position, so this order must follow the struct's:
    // history of life comes before history of disease, and swapping two texts would still compile.
    MultiCaseDescription description{text(condition.situation()),     text(condition.compaints()),
                                     text(condition.historyoflife()), text(condition.historyofdisease()),
                                     text(condition.status()),        {}};
    for (const auto &extra : condition.additional_conditions())
        description.additionalConditions.push_back({text(extra.title()), text(extra.text())});
    return description;
}

} // namespace

MultiCases multiCasesFromFile(const QByteArray &plain, const CourseId &courseId)
{
    const auto file = ContentDecoder::parse<proto::tasks::TasksInfo>(plain);
    MultiCases content;
    content.version = file.tasks_version();
    content.cases.reserve(std::size_t(file.tasks_size()));
    for (const auto &task : file.tasks()) {
        MultiCaseInfo info;
        info.id = {text(task.id()), courseId};
        // Taken from the size before the case is added, so the first case gets 0 + 1 = 1. Question
        // ids below are counted the same way and start again at 1 in each case.
        info.number = int(content.cases.size()) + 1;
        info.description = caseDescriptionFromFile(task.condition());
        for (const auto &test : task.tests())
            info.questions.push_back(caseQuestionFromFile(test, int(info.questions.size()) + 1));
        if (!task.diagnosis().empty())
            info.diagnosis = text(task.diagnosis());
        content.cases.push_back(std::move(info));
    }
    for (const auto &topic : file.topics()) {
        MultiCasesTopic entry{{topic.id(), courseId}, text(topic.name()), std::nullopt, {}};
        if (topic.has_subname() && !topic.subname().empty())
            entry.subname = text(topic.subname());
        // Ids are copied as they stand, in file order, without checking that the file holds such a
        // case.
        for (const auto &id : topic.task_ids())
            entry.multiCasesIds.push_back(text(id));
        content.topics.push_back(std::move(entry));
    }
    return content;
}

int multiCasesVersionFromFile(const QByteArray &plain)
{
    return ContentDecoder::parse<proto::tasks::TaskVersion>(plain).version();
}

} // namespace tavrimo
