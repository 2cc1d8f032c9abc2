#pragma once

#include "practice/model/practice_question_action.h"
#include "practice/model/practice_question_progress.h"
#include "practice/model/practice_quiz_question.h"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace tavrimo {

// The rules of one kind of practice question, one interface per step; each names the question
// class it serves, which is the key it is registered under.

class PracticeQuestionProgressInitializer {
public:
    virtual ~PracticeQuestionProgressInitializer() = default;
    virtual std::type_index questionType() const = 0;
    // The progress a quiz starts with; throws for a question of another class.
    virtual PracticeQuestionProgressPtr create(const PracticeQuizQuestion &question) const = 0;
    // Whether a progress (from a saved quiz) still fits the question: its kind and its size.
    virtual bool fits(const PracticeQuestionProgress &progress, const PracticeQuizQuestion &question) const = 0;
};

class PracticeQuestionActionReducer {
public:
    virtual ~PracticeQuestionActionReducer() = default;
    virtual std::type_index questionType() const = 0;
    // The progress after the edit; none when the edit does not apply.
    virtual PracticeQuestionProgressPtr reduce(const PracticeQuestionAction &action,
                                               const PracticeQuestionProgress &progress,
                                               const PracticeQuizQuestion &question) const = 0;
};

class PracticeQuestionSubmitter {
public:
    virtual ~PracticeQuestionSubmitter() = default;
    virtual std::type_index questionType() const = 0;
    // The judged progress; none when the answer cannot be submitted (or was submitted already).
    virtual PracticeQuestionProgressPtr submit(const PracticeQuestionProgress &progress,
                                               const PracticeQuizQuestion &question) const = 0;
};

// The shared first step of every rule: the question and the progress are of the rule's kind.
template <typename Question, typename Progress>
struct KindPair {
    const Question *question = nullptr;
    const Progress *progress = nullptr;

    KindPair(const PracticeQuizQuestion &anyQuestion, const PracticeQuestionProgress &anyProgress)
        : question(dynamic_cast<const Question *>(&anyQuestion)),
          progress(dynamic_cast<const Progress *>(&anyProgress))
    {
    }

    explicit operator bool() const { return question && progress; }
};

// An initializer handed a question of another class: the registry's keying keeps this from happening.
[[noreturn]] inline void throwWrongQuestionKind(const char *expected, const PracticeQuizQuestion &question,
                                                const char *tail)
{
    throw std::logic_error(std::string("Expected ") + expected + " but got " + typeid(question).name() + tail);
}

// A rule of the kind of `Question`: names its class.
template <typename Rule, typename Question>
class RuleOfKind : public Rule {
public:
    std::type_index questionType() const final { return typeid(Question); }
};

} // namespace tavrimo
