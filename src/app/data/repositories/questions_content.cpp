/*
 * Turns a decrypted course content file into table rows without touching the database. It parses
 * the protobuf message, copies the questions and categories, and cuts the question list into
 * blocks in file order. storeQuestionsContent takes the result from there.
 */
#include "data/repositories/questions_content.h"

#include "data/content/content_decoder.h"
#include "data/proto/course_content.pb.h"

#include <QRandomGenerator>
#include <algorithm>

namespace tavrimo {

namespace {

// Correctness is settled by id before the shuffle, so the mark moves with its answer: ids 1, 2, 3
// with correct id 2 leave the mark on answer 2 wherever it lands.
std::vector<QuestionAnswer> shuffledAnswers(const proto::courses::QuestionProto &question, QRandomGenerator &random)
{
    std::vector<QuestionAnswer> answers;
    answers.reserve(question.answers_size());
    for (const auto &answer : question.answers())
        answers.push_back(
            {answer.id(), QString::fromStdString(answer.text()), answer.id() == question.correct_answer_id()});
    std::shuffle(answers.begin(), answers.end(), random);
    return answers;
}

} // namespace

QuestionsContent questionsContentFromFile(const QByteArray &plain, const CourseId &courseId)
{
    // The parsed message lives in this arena, so the arena must outlast every use of file; the
    // rows hold copies and can be returned.
    google::protobuf::Arena arena(ContentDecoder::arenaOptionsFor(plain.size()));
    const auto &file = ContentDecoder::parse<proto::courses::QuestionsProto>(plain, arena);
    QuestionsContent content;
    content.questions.reserve(file.questions_size());
    // One generator for the whole file: the shared one takes a lock on every draw.
    QRandomGenerator random(QRandomGenerator::global()->generate());
    for (const auto &question : file.questions()) {
        const QString imageRef = QString::fromStdString(question.image_ref());
        // Protobuf gives an empty string for an unset image_ref; it is stored as null, which
        // QuestionRows::question reads as no image.
        content.questions.push_back({question.id(), courseId, question.number(),
                                     QString::fromStdString(question.text()), shuffledAnswers(question, random),
                                     imageRef.isEmpty() ? std::nullopt : std::optional<QString>(imageRef),
                                     question.deleted()});
    }
    for (const auto &category : file.categories())
        content.sections.push_back({category.id(),
                                    courseId,
                                    QString::fromStdString(category.name()),
                                    QString::fromStdString(category.subname()),
                                    {category.question_ids().begin(), category.question_ids().end()}});
    const int count = int(content.questions.size());
    // With 250 questions start is 0, 100, 200, giving block 1 for 1 to 100, block 2 for 101 to 200
    // and block 3 for 201 to 250. The bounds are positions in the file, not the questions' own
    // numbers. Without questions there are no blocks.
    for (int start = 0, id = 1; start < count; start += kBlockSize, ++id) {
        const int end = std::min(start + kBlockSize, count);
        RangePacksTableData block{id, courseId, start + 1, end, {}};
        for (int i = start; i < end; ++i)
            block.questionIds.push_back(std::int32_t(content.questions[i].id));
        content.blocks.push_back(std::move(block));
    }
    return content;
}

} // namespace tavrimo
