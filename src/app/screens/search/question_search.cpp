/*
 * Searches questions by plain substring over lower-cased copies of their texts. The constructor
 * builds those copies, find() lowers the query and scans the entries in order, and an empty query
 * is passed to all(), which builds its list on first use. Results are shared, read-only lists that
 * stay valid after the index has moved on.
 */
#include "screens/search/question_search.h"

namespace tavrimo {

namespace {

// The range is half-open and counts positions in the lower-cased text: "bc" in "abcabc" gives 1 to
// 3.
std::optional<TextRange> firstOccurrence(const QString &text, const QString &query)
{
    const qsizetype at = text.indexOf(query);
    if (at < 0)
        return std::nullopt;
    return TextRange{int(at), int(at + query.size())};
}

} // namespace

QuestionSearchIndex::QuestionSearchIndex(QList<Question> questions)
{
    m_entries.reserve(size_t(questions.size()));
    // The list is taken by value and looped over by non-const reference, so each question can be
    // moved into its entry.
    for (Question &question : questions) {
        QList<QString> answers;
        answers.reserve(question.answers().size());
        for (const Answer &answer : question.answers())
            answers.append(answer.text().toLower());
        // The lowered copies must be complete before the next statement moves the question away.
        QString text = question.text().toLower();
        m_entries.push_back({std::move(question), std::move(text), std::move(answers)});
    }
}

FoundQuestions QuestionSearchIndex::all() const
{
    // The cached list is written from a const method, which is why m_all is mutable.
    if (!m_all) {
        auto all = std::make_shared<std::vector<FoundQuestionInfo>>();
        all->reserve(m_entries.size());
        for (const Entry &entry : m_entries)
            all->push_back({entry.question, std::nullopt, {}});
        m_all = std::move(all);
    }
    return m_all;
}

FoundQuestions QuestionSearchIndex::find(const QString &query) const
{
    // An empty string is found at position 0 of every text, so without this exit each question
    // would carry zero-length ranges.
    if (query.isEmpty())
        return all();
    const QString lowered = query.toLower();
    auto found = std::make_shared<std::vector<FoundQuestionInfo>>();
    // Reused across questions: most of them are not hits.
    std::vector<std::optional<TextRange>> answerRanges;
    for (const Entry &entry : m_entries) {
        const std::optional<TextRange> questionRange = firstOccurrence(entry.text, lowered);
        answerRanges.clear();
        bool anyAnswer = false;
        for (const QString &answer : entry.answers) {
            // Misses are stored too, which keeps a range's position equal to its answer's
            // position.
            answerRanges.push_back(firstOccurrence(answer, lowered));
            anyAnswer = anyAnswer || answerRanges.back().has_value();
        }
        if (anyAnswer)
            found->push_back({entry.question, questionRange, answerRanges});
        else if (questionRange)
            found->push_back({entry.question, questionRange, {}});
    }
    return found;
}

} // namespace tavrimo
