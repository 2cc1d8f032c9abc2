#pragma once

#include <QString>

namespace tavrimo {

// How a choice answer is drawn once its question is judged; every answer is idle before.
enum class AnswerViewModelState { idle, success, failed, corrected };

AnswerViewModelState answerStateOf(bool judged, bool chosen, bool correct);
// The name the answer marks and tiles of QML take.
QString answerStateName(AnswerViewModelState state);

} // namespace tavrimo
