/*
 * Holds the fixed quiz modes in two sections and turns a tap's position into a quiz start. The
 * constructor fills both sections, and the views read them as lists of maps. A tap comes back as
 * an index into the same section, so the order given in the constructor decides both what is shown
 * and what is started.
 */
#include "courses/screens/home/modes_list_cubit.h"

#include "courses/screens/home/home_navigation.h"

namespace tavrimo {

namespace {

// The pointer to member picks the section, so both lists share one conversion; while loading the
// result is an empty list.
QVariantList entries(const ModesListState &state, const QList<QuizMode> ModesListStateReady::*section)
{
    QVariantList list;
    if (const auto *ready = std::get_if<ModesListStateReady>(&state)) {
        for (const QuizMode &mode : ready->*section) {
            list.append(QVariantMap{{QStringLiteral("icon"), mode.icon},
                                    {QStringLiteral("title"), mode.title},
                                    {QStringLiteral("description"), mode.description}});
        }
    }
    return list;
}

} // namespace

ModesListCubit::ModesListCubit(HomeNavigation &navigation, CourseId courseId, QObject *parent)
    : StateHolder(ModesListStateLoading{}, parent),
      m_navigation(navigation),
      m_courseId(std::move(courseId))
{
    notifyListSeparately(&ModesListCubit::exams, &ModesListCubit::examsChanged);
    notifyListSeparately(&ModesListCubit::modes, &ModesListCubit::modesChanged);
    // The change notifications for both lists are set up before this first ready state is emitted.
    emitState(ModesListStateReady{
        {QuizMode::exam(), QuizMode::examForPassed(), QuizMode::realExam()},
        {QuizMode::mistakes(), QuizMode::rare(), QuizMode::marathon(), QuizMode::sprint(), QuizMode::nonstop()}});
}

QVariantList ModesListCubit::exams() const
{
    return entries(state(), &ModesListStateReady::exams);
}

QVariantList ModesListCubit::modes() const
{
    return entries(state(), &ModesListStateReady::modes);
}

void ModesListCubit::startExam(int index)
{
    start(&ModesListStateReady::exams, index);
}

void ModesListCubit::startMode(int index)
{
    start(&ModesListStateReady::modes, index);
}

void ModesListCubit::openExamStatisticsPage()
{
    if (!isClosed())
        m_navigation.openExamStatisticsPage(m_courseId);
}

void ModesListCubit::start(const QList<QuizMode> ModesListStateReady::*section, int index)
{
    const auto *ready = std::get_if<ModesListStateReady>(&state());
    // The checks run left to right, so the section is read only once the state is known to be
    // ready. For the five modes, indexes 0 to 4 pass, and index 1 starts the rare-questions quiz.
    if (isClosed() || !ready || index < 0 || index >= (ready->*section).size())
        return;
    m_navigation.startQuiz((ready->*section).at(index).quizType);
}

} // namespace tavrimo

#include "moc_modes_list_cubit.cpp"
