#pragma once

#include "data/proto/saved_quiz.pb.h"
#include "practice/model/practice_quiz_state.h"

#include <stdexcept>

namespace tavrimo {

class PracticeDataRepository;
class PracticeQuestionTypeDomainRegistry;

// A saved practice quiz that cannot be read back.
class SavedPracticeQuizError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The running practice quiz as the saved message: its identity, position, answers and the display
// order of its questions, but not the questions, which are read again from the course's content.
class PracticeQuizStateProtoMapper {
public:
    PracticeQuizStateProtoMapper(const PracticeDataRepository &content,
                                 const PracticeQuestionTypeDomainRegistry &registry);

    proto::saved::PracticeQuiz toProto(const PracticeQuizInProgressState &state) const;
    // The quiz over the questions still in the content, in the saved order. A progress that no
    // longer fits its question starts again, progress of questions that are gone is dropped and
    // the current index is kept inside the quiz. Throws SavedPracticeQuizError for a progress
    // without a kind.
    PracticeQuizInProgressState fromProto(const proto::saved::PracticeQuiz &saved) const;

private:
    const PracticeDataRepository &m_content;
    const PracticeQuestionTypeDomainRegistry &m_registry;
};

} // namespace tavrimo
