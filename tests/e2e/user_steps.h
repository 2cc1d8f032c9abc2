#pragma once

#include "app_session.h"
#include "domain/entities/quiz_type.h"
#include "quiz/domain/quiz_state.h"

namespace tavrimo {
class LearnQuestionsCubit;
class QuestionsPagerCubit;
} // namespace tavrimo

namespace e2e {

// A new user's first steps: the catalogue's section, the course in it, its download, until the
// home page of the course opens.
void pickCourse(AppSession &session, const QString &section, const QString &course);

// Waits through the course's download until its home page opens; throws when the download fails.
void waitForCourseHome(AppSession &session);

// The same by mouse: clicks the section, then the course, and waits for the course's home page.
void pickCourseByMouse(AppSession &session, const QString &section, const QString &course);

// On the home page's Тесты tab: taps the block that starts at question `firstQuestion` in the
// blocks view and waits for its block page to show the block's questions; returns its holder.
tavrimo::LearnQuestionsCubit &openBlock(AppSession &session, int firstQuestion);

// Opens the block as openBlock does and taps the block page's training button.
void trainBlock(AppSession &session, int firstQuestion);

// On the home page's Режимы tab: taps the mode titled `title`.
void startMode(AppSession &session, const QString &title);

// On the home page's Режимы tab: taps the exam titled `title` (the section above the modes).
void startExam(AppSession &session, const QString &title);

// Waits for the palette to finish blending, for the page on top to have loaded (no loading indicator)
// and for nothing to move: what a picture, or a look at an idle window, needs.
void settleForPicture(AppSession &session);

// The back action of the page on top (Escape, the header's back arrow).
void goBack(AppSession &session);

// Waits for the quiz page and for its pager to show a question; returns the pager.
tavrimo::QuestionsPagerCubit &waitForQuizPager(AppSession &session);

// Whether the quiz engine holds a running quiz.
bool quizRuns(AppSession &session);

// Leaves whatever lies above the course's home page, and the running quiz if any, as a clean-up after a
// step that went wrong does; a route still on its way (a card's, a quiz's results) is left in turn once it
// opens. Throws when the home page does not stay alone on the stack.
void leaveToHome(AppSession &session);

// The running quiz as the quiz engine holds it; throws when no quiz runs.
tavrimo::QuizStateInProgress runningQuiz(AppSession &session);

// The id of a right or a wrong answer of a question of the running quiz.
int answerOf(const tavrimo::QuizStateInProgress &quiz, const tavrimo::QuestionId &question, bool right);

// Chooses an answer for the question in view, as a tap on its tile does, and waits until the page
// shows it chosen.
void answerQuestionInView(tavrimo::QuestionsPagerCubit &pager, int answerId);

// The "next" button: waits until the next question is in view.
void goToNextQuestion(tavrimo::QuestionsPagerCubit &pager);

// Answers every question of the running quiz in order, wrongly at the given positions; returns the
// questions answered wrongly. Each question must be in view when its turn comes.
QSet<tavrimo::QuestionId> answerAll(AppSession &session, tavrimo::QuestionsPagerCubit &pager,
                                    const QSet<int> &wrongPositions = {});

// The star of the topmost question the page on top shows (the detailed results, the favourites).
QQuickItem *topmostStar(AppSession &session);

} // namespace e2e
