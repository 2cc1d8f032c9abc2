#pragma once

#include "common/state/state_holder.h"
#include "domain/entities/course_id.h"
#include "quiz/screens/sheets/questions_count.h"

#include <QCoroTask>

namespace tavrimo {

class CourseUserDataRepository;

// The current course of a count sheet; fails when there is none, and the sheet then stays empty.
QCoro::Task<CourseId> countSheetCourseId(CourseUserDataRepository &courseUserData);

// What the count sheets share: the field's text judged against the counts the state allows
// (`State::allowedCount()`), shortcuts typed into the field, and the sheet closed with an allowed
// count only. A state has at least `text` and `isButtonEnabled`.
template <class State>
class QuestionsCountHolder : public StateHolder<State> {
public:
    QString text() const { return this->state().text; }
    bool isButtonEnabled() const { return this->state().isButtonEnabled; }

protected:
    QuestionsCountHolder(CloseWithCount close, QObject *parent)
        : StateHolder<State>({}, parent),
          m_close(std::move(close))
    {
    }

    void changeCount(const QString &text) { this->emitState(withCountText(this->state(), text)); }
    void selectShortcut(int count) { changeCount(QString::number(count)); }
    void confirm(const QString &text)
    {
        if (const std::optional<int> count = allowedQuestionsCount(text, this->state().allowedCount()))
            m_close(*count);
    }

    // Whatever was typed while loading is judged against the loaded counts.
    void showLoaded(const State &loaded) { this->emitState(withCountText(loaded, loaded.text)); }

private:
    static State withCountText(State state, const QString &text)
    {
        state.text = text;
        state.isButtonEnabled = allowedQuestionsCount(text, state.allowedCount()).has_value();
        return state;
    }

    CloseWithCount m_close;
};

} // namespace tavrimo
