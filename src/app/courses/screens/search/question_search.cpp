/*
 * Finds the questions that contain a query, with the range of the first match in each text. The
 * constructor keeps each question beside lower-cased copies of its texts; find() lower-cases the
 * query once and scans those copies in order. Answer ranges of different hits share one vector,
 * and a hit holds only its start index there, which answerRangesOf() turns back into a slice.
 */
#include "courses/screens/search/question_search.h"

#include "courses/screens/search/text_finder.h"

namespace tavrimo {

namespace {

std::optional<TextRange> firstOccurrence(const QString &text, const TextFinder &query)
{
    const qsizetype at = query.indexIn(text);
    if (at < 0)
        return std::nullopt;
    // The end is exclusive: "ab" found in "cab" at 1 gives 1 to 3.
    return TextRange{int(at), int(at + query.size())};
}

} // namespace

std::span<const std::optional<TextRange>> FoundQuestionList::answerRangesOf(const FoundQuestionInfo &hit) const
{
    if (hit.answersFrom < 0)
        return {};
    // A hit with answersFrom 4 and three answers gets entries 4, 5 and 6.
    return std::span(answerRanges).subspan(size_t(hit.answersFrom), size_t(hit.question.answers().size()));
}

QuestionSearchIndex::QuestionSearchIndex(QList<Question> questions)
{
    m_entries.reserve(size_t(questions.size()));
    for (Question &question : questions) {
        QList<QString> answers;
        answers.reserve(question.answers().size());
        for (const Answer &answer : question.answers())
            answers.append(answer.text().toLower());
        QString text = question.text().toLower();
        // The lowered texts are made before this line because the question is moved from here.
        m_entries.push_back({std::move(question), std::move(text), std::move(answers)});
    }
}

FoundQuestions QuestionSearchIndex::all() const
{
    // The entries do not change after construction, so the list once made stays valid and later
    // calls share it.
    if (!m_all) {
        auto all = std::make_shared<FoundQuestionList>();
        all->hits.reserve(m_entries.size());
        for (const Entry &entry : m_entries)
            all->hits.push_back({entry.question, std::nullopt});
        m_all = std::move(all);
    }
    return m_all;
}

FoundQuestions QuestionSearchIndex::find(const QString &query) const
{
    if (query.isEmpty())
        return all();
    const TextFinder lowered(query.toLower());
    auto found = std::make_shared<FoundQuestionList>();
    std::vector<std::optional<TextRange>> &answerRanges = found->answerRanges;
    for (const Entry &entry : m_entries) {
        const std::optional<TextRange> questionRange = firstOccurrence(entry.text, lowered);
        // Written in place and taken back when no answer matches: most questions are not hits.
        const size_t answersFrom = answerRanges.size();
        bool anyAnswer = false;
        for (const QString &answer : entry.answers) {
            answerRanges.push_back(firstOccurrence(answer, lowered));
            anyAnswer = anyAnswer || answerRanges.back().has_value();
        }
        // With four entries before and three answers without a match, the size goes from seven
        // back to four.
        if (!anyAnswer)
            answerRanges.resize(answersFrom);
        // A match in the question alone leaves -1, so the hit claims no answer entries.
        if (anyAnswer || questionRange)
            found->hits.push_back({entry.question, questionRange, anyAnswer ? int(answersFrom) : -1});
    }
    return found;
}

} // namespace tavrimo
