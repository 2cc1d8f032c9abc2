#pragma once

#include "components/rich_text/question_widget_state.h"
#include "domain/entities/question.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace tavrimo {

// One question the search found: the first occurrence of the text in the question and in each
// answer (in the question's answer order), none where the text does not occur. No answer range at
// all is an empty list: most hits are in the question text, and a keystroke may find thousands.
struct FoundQuestionInfo {
    Question question;
    std::optional<TextRange> questionRange;
    std::vector<std::optional<TextRange>> answerRanges;
};

using FoundQuestions = std::shared_ptr<const std::vector<FoundQuestionInfo>>;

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
