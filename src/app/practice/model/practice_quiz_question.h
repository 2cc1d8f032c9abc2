#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace tavrimo {

// A choice answer, an ordering answer or a match-pairs item alike.
struct PracticeQuizAnswer {
    int id = 0;
    QString text;
};

class PracticeQuizQuestion;
// Questions are shared, never changed: two are the same question only when they are one object.
using PracticeQuizQuestionPtr = std::shared_ptr<const PracticeQuizQuestion>;

// A question of a station's test. Its class is its kind: the per-kind rules and views are
// looked up by it.
class PracticeQuizQuestion {
public:
    virtual ~PracticeQuizQuestion() = default;

    int id = 0;
    QString text;

    // What the user sees to choose from, in display order: one column (the answers), or two
    // (the left and the right items).
    virtual QList<QList<PracticeQuizAnswer>> columns() const = 0;
    // A copy with the same id, text and correct data whose columns are these.
    virtual PracticeQuizQuestionPtr withColumns(QList<QList<PracticeQuizAnswer>> columns) const = 0;

protected:
    PracticeQuizQuestion(int questionId, QString questionText) : id(questionId), text(std::move(questionText)) {}
    PracticeQuizQuestion(const PracticeQuizQuestion &) = default;
};

// Answers on one list: single choice, multi choice and ordering.
template <typename Derived>
class OneColumnPracticeQuizQuestion : public PracticeQuizQuestion {
public:
    QList<PracticeQuizAnswer> answers;

    QList<QList<PracticeQuizAnswer>> columns() const override { return {answers}; }
    PracticeQuizQuestionPtr withColumns(QList<QList<PracticeQuizAnswer>> columns) const override
    {
        auto copy = std::make_shared<Derived>(static_cast<const Derived &>(*this));
        copy->answers = columns.value(0);
        return copy;
    }

protected:
    OneColumnPracticeQuizQuestion(int questionId, QString questionText, QList<PracticeQuizAnswer> questionAnswers)
        : PracticeQuizQuestion(questionId, std::move(questionText)),
          answers(std::move(questionAnswers))
    {
    }
};

// Exactly one answer is right.
class SingleChoicePracticeQuizQuestion final : public OneColumnPracticeQuizQuestion<SingleChoicePracticeQuizQuestion> {
public:
    SingleChoicePracticeQuizQuestion(int questionId, QString questionText, QList<PracticeQuizAnswer> questionAnswers,
                                     int correct)
        : OneColumnPracticeQuizQuestion(questionId, std::move(questionText), std::move(questionAnswers)),
          correctAnswerId(correct)
    {
    }

    int correctAnswerId = 0;
};

// The right answers are exactly this set (in content order, without repeats).
class MultiChoicePracticeQuizQuestion final : public OneColumnPracticeQuizQuestion<MultiChoicePracticeQuizQuestion> {
public:
    MultiChoicePracticeQuizQuestion(int questionId, QString questionText, QList<PracticeQuizAnswer> questionAnswers,
                                    QList<int> correct)
        : OneColumnPracticeQuizQuestion(questionId, std::move(questionText), std::move(questionAnswers)),
          correctAnswerIds(std::move(correct))
    {
    }

    QList<int> correctAnswerIds;
};

// One slot per entry of correctOrderIds; entry i is the answer that belongs in slot i.
class OrderingPracticeQuizQuestion final : public OneColumnPracticeQuizQuestion<OrderingPracticeQuizQuestion> {
public:
    OrderingPracticeQuizQuestion(int questionId, QString questionText, QList<PracticeQuizAnswer> questionAnswers,
                                 QList<int> correctOrder)
        : OneColumnPracticeQuizQuestion(questionId, std::move(questionText), std::move(questionAnswers)),
          correctOrderIds(std::move(correctOrder))
    {
    }

    QList<int> correctOrderIds;
};

// A right item id for a left item id.
struct PracticeMatchPair {
    int leftId = 0;
    int rightId = 0;

    bool operator==(const PracticeMatchPair &) const = default;
};

// Each left item is to be paired with one right item.
class MatchPairsPracticeQuizQuestion final : public PracticeQuizQuestion {
public:
    MatchPairsPracticeQuizQuestion(int questionId, QString questionText, QList<PracticeQuizAnswer> left,
                                   QList<PracticeQuizAnswer> right, QList<PracticeMatchPair> correct)
        : PracticeQuizQuestion(questionId, std::move(questionText)),
          leftItems(std::move(left)),
          rightItems(std::move(right)),
          correctRightByLeftId(std::move(correct))
    {
    }

    QList<PracticeQuizAnswer> leftItems;
    QList<PracticeQuizAnswer> rightItems;
    // One entry per left id, in content order.
    QList<PracticeMatchPair> correctRightByLeftId;

    QList<QList<PracticeQuizAnswer>> columns() const override { return {leftItems, rightItems}; }
    PracticeQuizQuestionPtr withColumns(QList<QList<PracticeQuizAnswer>> columns) const override
    {
        auto copy = std::make_shared<MatchPairsPracticeQuizQuestion>(*this);
        copy->leftItems = columns.value(0);
        copy->rightItems = columns.value(1);
        return copy;
    }
};

} // namespace tavrimo
