#pragma once

#include "practice/quiz/practice_quiz_state_repository_impl.h"
#include "practice/screens/quiz/practice_quiz_cubit.h"
#include "practice/screens/quiz/practice_quiz_page.h"
#include "practice_fakes.h"
#include "practice_fixtures.h"
#include "support/qml_fixture.h"
#include "support/shown_view.h"
#include "support/view_probes.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace practice_testing {

using namespace testing_support;

inline const CourseId kCourse{QStringLiteral("cardiology")};

// The practice quiz screen over one running quiz, shown offscreen.
class PracticeQuizViewsTest : public tavrimo::testing::QmlFixture {
protected:
    void startQuiz(QList<PracticeQuizQuestionPtr> questions)
    {
        auto content =
            std::make_shared<PracticeQuizContent>(PracticeQuizContent{kCourse, PracticeQuizTypeStation{1}, questions});
        auto session = std::make_shared<PracticeQuizSessionState>(PracticeQuizSessionState::initial(
            PracticeQuestionTypeDomainRegistry::standard().initializers(), content->questions));
        state.setState(PracticeQuizInProgressState{content, session});
    }

    QQuickItem *showScreen(QSize size = {800, 600}, bool dark = false)
    {
        // The view shown before goes before the holders it reads.
        shown.root.reset();
        return shown.show(engine, *themeAccessor(), "PracticeQuizScreen", screenProperties(), size, dark);
    }

    // Makes the holders of a new screen; its properties.
    QVariantMap screenProperties()
    {
        cubit = std::make_unique<PracticeQuizCubit>(PracticeQuizCubit::Services{
            state, router,
            AskPracticeQuestionInteractor(state, PracticeQuestionTypeDomainRegistry::standard(),
                                          PracticeQuizActionsProvider(frequencies)),
            DispatchPracticeQuizActionInteractor(state),
            DispatchPracticeQuestionActionInteractor(state, PracticeQuestionTypeDomainRegistry::standard()),
            FinishPracticeQuizUseCase(state, router)});
        cubit->init();
        page = std::make_unique<PracticeQuizPage>(
            cubit.get(), PracticeQuestionWidgetFactory(PracticeQuestionTypeUiRegistry::standard()), false);
        return {{"page", QVariant::fromValue(page.get())}};
    }

    // The page the pager shows once it is still.
    QQuickItem *currentPage(QQuickItem *screen)
    {
        QQuickItem *pager = shownItem(screen, QStringLiteral("pager"));
        if (!pager)
            return nullptr;
        const auto shownPage = [pager] { return pager->property("currentItem").value<QQuickItem *>(); };
        EXPECT_TRUE(settle(*shown.window, [&] {
            return shownPage() && qAbs(pager->property("contentX").toReal() - shownPage()->x()) < 1;
        }));
        return shownPage();
    }

    QQuickItem *onPage(QQuickItem *screen, const QString &name) { return shownItem(currentPage(screen), name); }

    PracticeQuizInProgressState running() const
    {
        return std::get<PracticeQuizInProgressState>(state.getCurrentState());
    }

    std::shared_ptr<const PracticeQuestionProgress> progressOf(int questionId) const
    {
        return running().session->progressFor(questionId);
    }

    // Presses `from` at its centre as a person starts a drag, the button down a moment before the hand moves, moves the
    // mouse in steps to the centre of `to` and lets go there; `lifted` must hold once the mouse has moved, and `over`
    // looks at the window before the mouse lets go. A `swerve` takes the hand that far off the press first (sideways,
    // where a pager would turn), then on to `to`.
    template <typename Lifted>
    ::testing::AssertionResult drag(QQuickItem *from, QQuickItem *to, Lifted lifted, QPointF grip = {-1, -1},
                                    const std::function<void()> &over = {}, QPoint swerve = {})
    {
        QQuickWindow &window = *shown.window;
        if (!from || !to)
            return ::testing::AssertionFailure() << "nothing to drag or nowhere to drop";
        if (!wheelIntoView(window, from) || !settle(window))
            return ::testing::AssertionFailure() << "the dragged item is not in sight";
        const QPointF at = grip.x() < 0 ? QPointF(from->width() / 2, from->height() / 2) : grip;
        const QPoint start = from->mapToScene(at).toPoint();
        QTest::mouseMove(&window, start);
        QTest::mousePress(&window, Qt::LeftButton, {}, start);
        QTest::qWait(kClickHoldMs);
        const QPoint end = to->mapToScene(QPointF(to->width() / 2, to->height() / 2)).toPoint();
        constexpr int steps = 12;
        for (int step = 1; !swerve.isNull() && step <= steps; ++step)
            QTest::mouseMove(&window, start + swerve * step / steps);
        const QPoint turn = start + swerve;
        for (int step = 1; step <= steps; ++step)
            QTest::mouseMove(&window, turn + (end - turn) * step / steps);
        if (!QTest::qWaitFor(lifted, kSettleTimeoutMs)) {
            QTest::mouseRelease(&window, Qt::LeftButton, {}, end);
            return ::testing::AssertionFailure() << "the drag never lifted it";
        }
        if (over)
            over();
        QTest::mouseRelease(&window, Qt::LeftButton, {}, end);
        return ::testing::AssertionSuccess();
    }

    FakePracticeFrequencies frequencies;
    MemoryQuizStorage storage;
    PracticeQuizStateRepositoryImpl state{storage};
    RecordingPracticeRouter router;
    std::unique_ptr<PracticeQuizCubit> cubit;
    std::unique_ptr<PracticeQuizPage> page;
    ShownView shown;
};

} // namespace practice_testing
