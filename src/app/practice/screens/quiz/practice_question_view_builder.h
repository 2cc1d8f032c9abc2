#pragma once

#include "practice/model/practice_question_action.h"
#include "practice/screens/quiz/practice_question_view_state.h"

#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <typeindex>

namespace tavrimo {

// A question page as QML makes it: the view's file and what it shows. No file: an empty view.
struct PracticeQuestionView {
    QUrl view;
    QVariantMap properties;
};

// The view of one question kind and the answer edits its gestures stand for.
class PracticeQuestionViewBuilder {
public:
    virtual ~PracticeQuestionViewBuilder() = default;
    // The question class served; the key in the registry.
    virtual std::type_index questionType() const = 0;
    // An empty view for a state of another kind.
    virtual PracticeQuestionView build(const PracticeQuestionViewState &state) const = 0;
    // None for a gesture the view does not make or arguments it never gives.
    virtual std::optional<PracticeQuestionAction> action(const QString &gesture,
                                                         const QVariantList &arguments) const = 0;
};

// What every page shows of its place in the quiz and its action button.
QVariantMap commonPageProperties(const PracticeQuestionViewStateBase &page, bool canSubmit);

// Whether a gesture came with exactly `count` arguments, each a whole number.
bool intArguments(const QVariantList &arguments, qsizetype count);

} // namespace tavrimo
