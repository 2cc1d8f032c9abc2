/*
 * Loads a finished quiz, exposes its summary to QML and handles the page's buttons. load() waits
 * for the quiz's end, looks up the block's completion for a short exam, and emits what
 * buildQuizResults() returns. Until then the state is the empty one, and the getters, which check
 * data() first, return empty values. markAsCompleted() later swaps just the bottom button of the
 * loaded state. Both tasks hold a load token and check it before emitting, because the holder may
 * have closed while they waited.
 */
#include "quiz/screens/results/quiz_results_cubit.h"

#include "common/async/run_detached.h"
#include "common/overloaded.h"
#include "common/reactive/first_value.h"
#include "common/time_texts.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "domain/repositories/user_data/packs_progress_repository.h"
#include "quiz/domain/get_quiz_end_interactor.h"
#include "quiz/screens/results/quiz_results_builder.h"
#include "quiz/screens/results/quiz_results_router.h"

namespace tavrimo {

namespace {

// Takes references to long-lived repositories, so it never touches a holder that went away.
QCoro::Task<bool> isBlockCompleted(CourseUserDataRepository &courses, PacksProgressRepository &packsProgress,
                                   QuestionsPackId packId)
{
    auto readCourse = firstValue(courses.defaultCourseId());
    const std::optional<CourseId> course = co_await std::move(readCourse);
    // Completion is stored per course, so without a default course the block counts as not
    // completed.
    if (!course)
        co_return false;
    auto readCompleted = firstValue(packsProgress.completedRanges(*course));
    const QSet<QuestionsPackId> completed = co_await std::move(readCompleted);
    const bool contains = completed.contains(packId);
    co_return contains;
}

// Flattens the variant into a map whose "kind" key tells QML which other keys to expect.
// std::visit needs a lambda for each alternative, so a new chart type does not compile until it is
// handled here.
QVariantMap chartMap(const ChartState &chart)
{
    // The colour goes out as the enum's integer value, so renumbering ChartColor changes what QML
    // receives.
    return std::visit(Overloaded{[](const CircularChartState &circular) {
                                     return QVariantMap{{QStringLiteral("kind"), QStringLiteral("circular")},
                                                        {QStringLiteral("progressPercent"), circular.progressPercent},
                                                        {QStringLiteral("completedCount"), circular.completedCount},
                                                        {QStringLiteral("totalCount"), circular.totalCount},
                                                        {QStringLiteral("color"), static_cast<int>(circular.color)}};
                                 },
                                 [](const WavesChartState &waves) {
                                     return QVariantMap{{QStringLiteral("kind"), QStringLiteral("waves")},
                                                        {QStringLiteral("count"), waves.count}};
                                 }},
                      chart);
}

// Works like chartMap(): one lambda per alternative, told apart by "kind". Texts and durations are
// turned into strings here, so QML has no enum or duration to interpret.
QVariantMap additionalInfoMap(const AdditionalInfo &info)
{
    return std::visit(Overloaded{[](const AdditionalInfoStatisticList &list) {
                                     QVariantList metrics;
                                     // Metrics keep the order the builder gave them, the total
                                     // time before the average.
                                     for (const StatisticMetric &metric : list.metrics)
                                         metrics.append(QVariantMap{{QStringLiteral("title"), metric.title()},
                                                                    {QStringLiteral("value"), metric.value()}});
                                     return QVariantMap{{QStringLiteral("kind"), QStringLiteral("statisticList")},
                                                        {QStringLiteral("metrics"), metrics}};
                                 },
                                 [](const AdditionalInfoText &text) {
                                     return QVariantMap{{QStringLiteral("kind"), QStringLiteral("text")},
                                                        {QStringLiteral("text"), textOf(text.text)}};
                                 },
                                 [](const AdditionalInfoBlocks &blocks) {
                                     return QVariantMap{{QStringLiteral("kind"), QStringLiteral("infoBlocks")},
                                                        {QStringLiteral("mistakesCount"), blocks.mistakesCount},
                                                        {QStringLiteral("markMistakesGreen"), blocks.markMistakesGreen},
                                                        {QStringLiteral("totalDuration"),
                                                         time_texts::toStringTime(blocks.totalDuration)}};
                                 },
                                 [](const AdditionalInfoMistakesBlock &block) {
                                     return QVariantMap{{QStringLiteral("kind"), QStringLiteral("mistakesBlock")},
                                                        {QStringLiteral("mistakesCount"), block.mistakesCount},
                                                        {QStringLiteral("markMistakesGreen"), block.markMistakesGreen},
                                                        {QStringLiteral("text"), textOf(block.text)}};
                                 }},
                      info);
}

} // namespace

QuizResultsCubit::QuizResultsCubit(CourseUserDataRepository &courses, PacksProgressRepository &packsProgress,
                                   std::shared_ptr<GetQuizEndInteractor> quizEnd,
                                   std::shared_ptr<QuizResultsRouter> router, QObject *parent)
    : StateHolder(QuizResultsStateEmpty{}, parent),
      m_courses(courses),
      m_packsProgress(packsProgress),
      m_quizEnd(std::move(quizEnd)),
      m_router(std::move(router)),
      m_cells(new QuestionNumbersModel(this))
{
    // Connected before load() starts, so the model hears of the first result. A state without data
    // passes an empty list, which leaves no old cells behind.
    connect(this, &QuizResultsCubit::stateChanged, this,
            [this] { m_cells->update(data() ? data()->questionCells : QList<QuestionNumbersCellState>()); });
    runDetached(load(), QStringLiteral("Reading the quiz results"));
}

QCoro::Task<> QuizResultsCubit::load()
{
    const LoadToken token = startLoad();
    // The repository references are taken before the first wait, so the block check does not have
    // to read them from a holder that may be gone by then.
    CourseUserDataRepository &courses = m_courses;
    PacksProgressRepository &packsProgress = m_packsProgress;
    auto readFinished = firstValue(m_quizEnd->call());
    const QuizStateFinished finished = co_await std::move(readFinished);
    // After a wait the holder's fields may be used only while the token is current, so the check
    // is repeated after each one.
    if (!token.isCurrent())
        co_return;
    bool blockCompleted = false;
    // Only the short exam's text and button depend on completion; other types skip the lookup and
    // pass false. The pointer refers into `finished`, a local of this coroutine, so it stays valid
    // during the wait.
    if (const auto *shortExam = std::get_if<QuizTypeShortExam>(&finished.quizType)) {
        auto check = isBlockCompleted(courses, packsProgress, shortExam->packId);
        blockCompleted = co_await std::move(check);
        if (!token.isCurrent())
            co_return;
    }
    // The streak exam throws here and the page stays empty.
    emitState(buildQuizResults(finished, blockCompleted));
}

QString QuizResultsCubit::title() const
{
    return data() ? data()->title : QString();
}

QVariantMap QuizResultsCubit::chart() const
{
    return data() ? chartMap(data()->chart) : QVariantMap();
}

QVariantMap QuizResultsCubit::additionalInfo() const
{
    return data() ? additionalInfoMap(data()->additionalInfo) : QVariantMap();
}

QString QuizResultsCubit::bottomButton() const
{
    // An empty string differs from both button names, so QML can tell that there is no result yet.
    if (!data())
        return {};
    return std::holds_alternative<QuizResultsBottomButtonMarkAsCompleted>(data()->bottomButton)
        ? QStringLiteral("markAsCompleted")
        : QStringLiteral("showDetails");
}

void QuizResultsCubit::showDetailedResults()
{
    m_router->showDetailedResults();
}

void QuizResultsCubit::closePage()
{
    m_router->back();
}

void QuizResultsCubit::markAsCompleted()
{
    if (!data())
        return;
    // Acts only while the state offers this button. Once marking succeeds the button becomes show
    // details, and a further call does nothing.
    if (const auto *button = std::get_if<QuizResultsBottomButtonMarkAsCompleted>(&data()->bottomButton))
        runDetached(markAsCompleted(button->packId), QStringLiteral("Marking the block completed"));
}

QCoro::Task<> QuizResultsCubit::markAsCompleted(QuestionsPackId packId)
{
    const LoadToken token = startLoad();
    // A local reference lets the write below go ahead without reading the holder's fields after
    // the wait.
    PacksProgressRepository &packsProgress = m_packsProgress;
    auto readCourse = firstValue(m_courses.defaultCourseId());
    const std::optional<CourseId> course = co_await std::move(readCourse);
    // The course is checked only for being there; completeRange() takes just the pack id. The
    // token is not tested at this point, so the block is still marked if the page closes during
    // the wait, and only the state update is skipped.
    if (!course)
        co_return;
    auto completing = packsProgress.completeRange(packId);
    co_await std::move(completing);
    if (!token.isCurrent())
        co_return;
    // The state is read afresh after the waits, then copied and emitted with a different button,
    // so title, chart and cells stay as they were.
    if (const QuizResultsStateData *current = data()) {
        QuizResultsStateData next = *current;
        next.bottomButton = QuizResultsBottomButtonShowDetails{};
        emitState(std::move(next));
    }
}

} // namespace tavrimo

#include "moc_quiz_results_cubit.cpp"
