/*
 * Makes the numbered blocks and themes of the training tests, and a progress stream that counts
 * the subscriptions still alive.
 */
#include "training_fakes.h"

namespace tavrimo::testing {

namespace {

QList<Question> questionsWithIds(const QList<int> &ids)
{
    QList<Question> questions;
    for (const int id : ids)
        questions.append(Question(QuestionId{id, kCourse}, id, QStringLiteral("Вопрос %1").arg(id),
                                  {Answer(1, QStringLiteral("Да"), true)}, std::nullopt));
    return questions;
}

} // namespace

// Blocks follow each other without gaps, ids and bounds counted from 1, both ends included. With
// size 100 the second block has id 2 and questions 101 to 200.
QList<RangeQuestionsPackPtr> makeBlocks(int count, int size)
{
    QList<RangeQuestionsPackPtr> blocks;
    for (int block = 0; block < count; ++block) {
        QList<int> ids;
        for (int number = block * size + 1; number <= (block + 1) * size; ++number)
            ids.append(number);
        blocks.append(std::make_shared<RangeQuestionsPack>(block + 1, kCourse, block * size + 1, (block + 1) * size,
                                                           questionsWithIds(ids)));
    }
    return blocks;
}

SectionedQuestionsPackPtr makeSection(int id, QString name, QString subname, QList<int> questionIds)
{
    return std::make_shared<SectionedQuestionsPack>(id, kCourse, std::move(name), std::move(subname),
                                                    questionsWithIds(questionIds));
}

Stream<QSet<QuestionsPackId>> FakeTrainingProgress::completedRanges(CourseId)
{
    // Wraps the source stream so that each subscription adds one to the counter and its cancelling
    // takes one off. The counter handle is captured by value, so tests read the same number. The
    // course is ignored.
    return Stream<QSet<QuestionsPackId>>([source = completed.stream(), live = liveListeners](auto listener) {
        ++*live;
        auto inner = std::make_shared<Subscription>(source.subscribe(std::move(listener)));
        return Subscription([inner, live] {
            inner->cancel();
            --*live;
        });
    });
}

} // namespace tavrimo::testing
