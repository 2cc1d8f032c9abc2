#pragma once

#include "components/rich_text/question_widget_state.h"
#include "domain/entities/question.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tavrimo {

// One question the search found and the first occurrence of the text in the question. Its answers'
// ranges stand in the found list, so that a keystroke finding thousands of questions allocates once.
struct FoundQuestionInfo {
    Question question;
    std::optional<TextRange> questionRange;
    // Where the answers' ranges start in FoundQuestionList::answerRanges; -1 when no answer matches.
    int answersFrom = -1;
};

struct FoundQuestionList {
    std::vector<FoundQuestionInfo> hits;
    // One entry per answer of each hit with an answer range, in the question's answer order.
    std::vector<std::optional<TextRange>> answerRanges;

    // The first occurrence in each answer of the hit, none where the text does not occur; empty when no
    // answer matches.
    std::span<const std::optional<TextRange>> answerRangesOf(const FoundQuestionInfo &hit) const;
};

using FoundQuestions = std::shared_ptr<const FoundQuestionList>;

// The searched questions with their texts lower-cased once, so a keystroke costs one substring
// search per text.
class QuestionSearchIndex {
public:
    explicit QuestionSearchIndex(QList<Question> questions);

    // Every question, in loaded order, without ranges; made once.
    FoundQuestions all() const;
    // The questions whose text or an answer contains the query, compared after lower-casing only
    // (untrimmed; blanks count); in loaded order, unranked. The empty text finds every question.
    FoundQuestions find(const QString &query) const;

private:
    struct Entry {
        Question question;
        QString text;
        QList<QString> answers;
    };
    std::vector<Entry> m_entries;
    mutable FoundQuestions m_all;
};

} // namespace tavrimo
