/*
 * Opens each dialog and sheet listed in kCovers over a page of cards, clicks on it, and checks
 * that nothing below reacted. One AppSession with one downloaded course is shared by the whole
 * suite, so every case first brings it back to the modes tab with showModes. From there open
 * pushes the route and waits for its page, controlsOf finds what can be clicked, and clickAndCheck
 * compares the cards and the route stack before and after the click. A click may close the route,
 * so the sequence is repeated for every single click.
 */
#include "e2e_fixture.h"

#include "app/routing/app_router.h"
#include "app/services/app_services.h"
#include "app/startup/my_app.h"
#include "components/navigation/navigator.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"
#include "domain/repositories/user_settings_repository.h"
#include "quiz/assembly/quiz_engine_assembly.h"
#include "quiz/router/end_quiz_dialog_type.h"
#include "support/await.h"
#include "support/case_name.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QPointer>
#include <QSignalSpy>
#include <optional>

namespace e2e {
namespace {

using namespace tavrimo;
using testing_support::await;

// Whether the item is a card of the kit (a CardTile, or a type made from one): what a click that falls
// through a covering route would tap.
bool isCard(const QQuickItem *item)
{
    // QML gives its types generated class names that begin with the type's name, hence the prefix
    // test. Walking up the superclasses also finds a type derived from the card, whose own class
    // name differs.
    for (const QMetaObject *type = item->metaObject(); type; type = type->superClass()) {
        if (QByteArray(type->className()).startsWith("CardTile"))
            return true;
    }
    return false;
}

// Appends matching items depth first, a parent before its children. A match does not end the
// descent, so items nested in a matching one are found as well.
void collect(QQuickItem *item, const std::function<bool(const QQuickItem *)> &matches, QList<QQuickItem *> &found)
{
    // An item hidden by itself or by an ancestor is skipped with its whole subtree, because it
    // cannot be clicked.
    if (!item->isVisible())
        return;
    if (matches(item))
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, matches, found);
}

// The signal a control of the kit gives when it is pressed, if it has one.
const char *pressSignal(const QQuickItem *control)
{
    // The order decides for a control that has several of these signals: the first one in the list
    // is used.
    for (const char *signature : {"tapped()", "clicked()", "changed(QVariant)"}) {
        if (control->metaObject()->indexOfSignal(signature) >= 0)
            return signature;
    }
    return nullptr;
}

std::unique_ptr<QSignalSpy> ownSignal(QQuickItem *control)
{
    // QSignalSpy expects the string that the SIGNAL macro would build, which is the signature with
    // a "2" in front. The macro itself takes only literal text, and this signature is known only
    // at run time. The result is null for a control without a press signal.
    const char *signature = pressSignal(control);
    return signature ? std::make_unique<QSignalSpy>(control, QByteArray("2") + signature) : nullptr;
}

// The controls of a page in reading order: every control with a keyboard side (a FocusRing inside it),
// enabled or not, and every field that takes Tab.
QList<QQuickItem *> controlsOf(QQuickItem *page)
{
    QList<QQuickItem *> inside;
    collect(
        page,
        [](const QQuickItem *item) {
            // A button that takes Tab and also holds a ring matches twice, once by itself and once
            // through the ring; the duplicate is dropped further down.
            return QByteArray(item->metaObject()->className()).startsWith("FocusRing") || item->activeFocusOnTab();
        },
        inside);
    QList<QQuickItem *> controls;
    for (QQuickItem *item : inside) {
        QQuickItem *control = item;
        if (QByteArray(item->metaObject()->className()).startsWith("FocusRing")) {
            // The control the ring is the keyboard side of: the nearest one with a signal for its press
            // (a button draws its ring inside its own frame).
            control = item->parentItem();
            // The search stops below the page, so the page never counts as a control. If no
            // ancestor has a press signal, the ring's direct parent stays the control. For a ring
            // in a frame in a button with clicked(), the frame is passed over and the button is
            // taken.
            for (QQuickItem *up = control; up && up != page; up = up->parentItem()) {
                if (pressSignal(up)) {
                    control = up;
                    break;
                }
            }
        }
        // Several items may lead to the same control, and it keeps the place of the first of them.
        // The index of a control in the test relies on this list being free of duplicates.
        if (!controls.contains(control))
            controls.append(control);
    }
    return controls;
}

// Names a control for failure messages: its object name, else its first non-empty text property,
// else its type followed by the description of its parent. The recursion ends at the first named
// ancestor or at an item without a parent.
QString describe(const QQuickItem *control)
{
    if (!control->objectName().isEmpty())
        return control->objectName();
    for (const char *property : {"title", "label", "accessibleName", "text"}) {
        const QString text = control->property(property).toString();
        if (!text.isEmpty())
            return text;
    }
    const QString type = QString::fromLatin1(control->metaObject()->className());
    return control->parentItem() ? type + QStringLiteral(" in ") + describe(control->parentItem()) : type;
}

// Where a click lands on a covering route.
enum class Target {
    control, // each control of the page in turn
    emptyArea, // the page's own surface beside its content, where no control lies
    sheetHandle, // the drag handle at the top of a sheet
};

// One case of the suite. The argument is a function, not a value, because the table is built
// before any session exists and some arguments have to be read from the loaded course.
struct Cover {
    const char *name;
    const char *route;
    // The route's argument, as the application gives it.
    QVariant (*argument)(AppSession &);
    QList<Target> targets{Target::control, Target::emptyArea};
};

// GoogleTest finds this overload through the namespace of Cover and uses it to print the parameter
// of a failing case.
void PrintTo(const Cover &cover, std::ostream *out)
{
    *out << cover.route << " (" << cover.name << ')';
}

QVariant none(AppSession &)
{
    return {};
}

// The dialog type is a template parameter so that each instance is a plain function with the
// signature Cover::argument needs. The route receives the type as an int.
template <EndQuizDialogType type>
QVariant endDialog(AppSession &)
{
    return QVariant::fromValue(static_cast<int>(type));
}

QVariant finishCounts(AppSession &)
{
    return QVariantMap{{QStringLiteral("answeredCount"), 3}, {QStringLiteral("questionsCount"), 80}};
}

// Needs a course with at least two blocks, since the index 1 is read without a check.
QVariant secondBlock(AppSession &session)
{
    const QList<RangeQuestionsPackPtr> blocks =
        await(session.services().questionsRepository().loadRangeQuestionPacks());
    return QVariant::fromValue(blocks.at(1)->id());
}

QVariant courseName(AppSession &)
{
    return QStringLiteral("Кардиология");
}

QVariant darkAppearance(AppSession &)
{
    return QVariant::fromValue(AppAppearance::dark);
}

// Has to stand before kCovers, whose entries copy it: objects of one source file are initialised
// in the order of their definitions.
const QList<Target> kSheet{Target::control, Target::emptyArea, Target::sheetHandle};

// Every dialog and sheet of the application (see the route table).
const Cover kCovers[] = {
    {"end_marathon_time_over", "/end_quiz_dialog", endDialog<EndQuizDialogType::marathonTimeOver>},
    {"end_marathon_wrong_answer", "/end_quiz_dialog", endDialog<EndQuizDialogType::marathonIncorrectAnswer>},
    {"end_sprint_time_over", "/end_quiz_dialog", endDialog<EndQuizDialogType::sprintTimeOver>},
    {"end_non_stop_all_passed", "/end_quiz_dialog", endDialog<EndQuizDialogType::nonStopAllQuestionsPassed>},
    {"end_exam_time_over", "/end_quiz_dialog", endDialog<EndQuizDialogType::examTimeOver>},
    {"confirm_quiz_exit", "/confirm_quiz_exit", none},
    {"finish_exam_confirmation", "/finish_exam_confirmation", finishCounts},
    {"empty_mistakes", "/empty_mistakes_dialog", none},
    {"progress_not_saved", "/progress_not_saved_dialog", none},
    {"quiz_not_restored", "/quiz_not_restored_dialog", none},
    {"empty_completed_packs", "/empty_completed_packs_dialog", none},
    {"insufficient_questions", "/insufficient_questions_dialog", none},
    {"select_exam_params", "/select_exam_for_passed_question_packs_params", none},
    {"short_exam_count", "/choice_questions_count/short_exam", secondBlock, kSheet},
    {"mistakes_count", "/choice_questions_count/mistakes", none, kSheet},
    {"favorites_count", "/choice_questions_count/favorites", none, kSheet},
    {"sprint_time", "/choice_sprint_time", none, kSheet},
    {"remove_course", "/remove_course_confirmation_dialog", none},
    {"remove_course_progress", "/remove_course_progress_dialog", none},
    {"select_appearance", "/select_app_appearance_dialog", darkAppearance},
    {"discard_unsent_progress", "/discard_unsent_progress_dialog", none},
    {"foreign_progress", "/foreign_progress_dialog", none},
    {"confirm_course_update", "/confirm_course_update_dialog", none},
    {"damaged_course", "/damaged_course_dialog", courseName},
    {"sync_progress_offer", "/sync_progress_offer_dialog", none},
    {"push_offer", "/push_offer_dialog", none},
    {"need_update_application", "/need_update_application_dialog", none},
};

// One course downloaded for the whole suite; each case opens its route over the course's modes, a page of
// cards, at the smallest window.
class CoveringRoutesTest : public ::testing::TestWithParam<Cover> {
protected:
    // The members are destroyed in reverse order, so the session ends before the served folder
    // whose options it was started with.
    struct Shared {
        ServedFolder served;
        std::unique_ptr<AppSession> session;
    };
    static inline Shared *shared = nullptr;

    static void SetUpTestSuite()
    {
        // Created and deleted by hand, so the session lives exactly from the suite's set-up to its
        // tear-down and is not left to the destruction of statics at program exit.
        shared = new Shared;
        shared->session = std::make_unique<AppSession>(shared->served.options());
        AppSession &session = *shared->session;
        session.start();
        session.resize({800, 600});
        pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        // Mistakes and favourites, so their sheets offer their shortcuts.
        const QList<Question> questions = await(session.services().questionsRepository().loadQuestions());
        // Takes the first ten questions, so the course must have at least that many.
        QList<QuestionId> some;
        for (int i = 0; i < 10; ++i)
            some.append(questions.at(i).id());
        await(session.services().mistakesRepository().addQuestionToMistakes(some));
        for (const QuestionId &id : some)
            await(session.services().favoritesRepository().addToFavorites(id));
    }

    static void TearDownTestSuite()
    {
        delete shared;
        shared = nullptr;
    }

    AppSession &session() { return *shared->session; }
    QQuickWindow &window() { return session().window(); }
    Navigator &navigator() { return session().navigator(); }

    // The modes tab of the course's home page alone on the stack, with no quiz running.
    void showModes()
    {
        leaveToHome(session());
        session().click(QStringLiteral("Режимы"));
        session().waitForShown(QStringLiteral("Аккредитация"));
        ASSERT_TRUE(testing_support::settleRoutes(window(), navigator()));
    }

    // Opens the case's route over the modes; returns its page once it is still.
    QQuickItem *open(const Cover &cover)
    {
        // The push is not awaited here, because the test has to go on while the route is open. Its
        // task is kept in the fixture and replaced by the next call.
        pending.emplace(session().app().appRouter().push(QString::fromLatin1(cover.route), cover.argument(session())));
        // Remembers which route this call put on top. The condition below accepts a page only
        // while that same route is still the top one, so another route's page is never returned.
        Route *route = navigator().top();
        QQuickItem *page = nullptr;
        const bool shown = testing_support::settleRoutes(window(), navigator(), [&] {
            page = route && navigator().top() == route ? session().pageItem(*route) : nullptr;
            return page != nullptr;
        });
        EXPECT_TRUE(shown) << cover.route << " never showed";
        return shown ? page : nullptr;
    }

    // Clicks on the open route and checks that nothing under it acted: no card tapped, the routes below it
    // as they were, no quiz started.
    void clickAndCheck(const QString &what, const std::function<::testing::AssertionResult()> &click)
    {
        SCOPED_TRACE(what.toStdString());
        QList<QQuickItem *> cards;
        // The cards are gathered before the click from every route except the top one, as cards of
        // the covering route itself may be tapped.
        for (const Route *below : navigator().stack()) {
            if (below != navigator().top())
                collect(session().routeView(*below), isCard, cards);
        }
        // Without a card underneath, the checks after the click would pass without proving
        // anything.
        ASSERT_FALSE(cards.isEmpty()) << "no card lies under the route";
        std::vector<std::unique_ptr<QSignalSpy>> taps;
        for (QQuickItem *card : cards)
            taps.push_back(std::make_unique<QSignalSpy>(card, SIGNAL(tapped())));
        // Holds the route pointers without the covering route, so that the comparison after the
        // click is by identity and not by name.
        std::vector<const Route *> below = navigator().stack();
        below.pop_back();

        ASSERT_TRUE(click());
        ASSERT_TRUE(testing_support::settleRoutes(window(), navigator()));

        for (qsizetype i = 0; i < cards.size(); ++i)
            EXPECT_EQ(taps[i]->count(), 0) << "the card " << describe(cards[i]).toStdString() << " was tapped";
        std::vector<const Route *> after = navigator().stack();
        // The click may close the covering route or leave it open. With two routes below, a stack
        // of two or three is accepted, while four means that something was opened on top and one
        // means that a route below was lost.
        EXPECT_GE(after.size(), below.size());
        EXPECT_LE(after.size(), below.size() + 1) << "a route was opened: " << navigator().top()->name().toStdString();
        // Cuts off whatever lies above the old routes, leaving only those to be compared. Should
        // the stack have become shorter, the comparison fails too.
        after.resize(std::min(after.size(), below.size()));
        EXPECT_EQ(after, below) << "the routes below changed";
        EXPECT_FALSE(quizRuns(session())) << "a quiz started";
    }

    std::optional<QCoro::Task<QVariant>> pending;
};

TEST_P(CoveringRoutesTest, AClickOnItsControlsOrItsSurfaceActsThereAndNeverOnTheCardsUnderIt)
{
    const Cover &cover = GetParam();
    ASSERT_NO_FATAL_FAILURE(showModes());
    QQuickItem *page = open(cover);
    ASSERT_TRUE(page);
    // Counted on a first opening that receives no click, because the loop below needs the number
    // before it reopens the route for each control.
    const qsizetype controls = controlsOf(page).size();
    if (cover.targets.contains(Target::control))
        ASSERT_TRUE(controls > 0 || QByteArray(cover.route) == "/need_update_application_dialog")
            << "the route shows no control";

    for (qsizetype index = 0; cover.targets.contains(Target::control) && index < controls; ++index) {
        // The assertions in showModes return only from that helper, so the wrapper is what stops
        // the test after a failure there.
        ASSERT_NO_FATAL_FAILURE(showModes());
        page = open(cover);
        ASSERT_TRUE(page);
        const QList<QQuickItem *> shown = controlsOf(page);
        // A control is picked by its position, which means the same control only if the route
        // shows as many controls each time.
        ASSERT_EQ(shown.size(), controls) << "the route shows other controls when opened again";
        QQuickItem *control = shown.at(index);
        // The click may close the route and destroy the control. The guarded pointer then becomes
        // null, and the name and the enabled state are read beforehand for the same reason.
        const QPointer<QQuickItem> alive = control;
        const QString name = describe(control);
        const bool enabled = control->isEnabled();
        const std::unique_ptr<QSignalSpy> own = ownSignal(control);
        // A field is recognised by taking Tab while having no press signal, so its reaction to a
        // click is measured by focus and not by a signal.
        const bool field = control->activeFocusOnTab() && !own;
        ASSERT_NO_FATAL_FAILURE(clickAndCheck(name, [&] { return testing_support::clickCentre(window(), control); }));
        // A disabled control must stay silent, hence zero signals, yet its click must not reach
        // the cards either, which clickAndCheck has already verified.
        if (own)
            EXPECT_EQ(own->count(), enabled ? 1 : 0) << name.toStdString() << " did not act on its click";
        else if (field)
            EXPECT_TRUE(alive && alive->hasActiveFocus()) << name.toStdString() << " took no focus on its click";
    }

    for (const Target target : cover.targets) {
        if (target == Target::control)
            continue;
        ASSERT_NO_FATAL_FAILURE(showModes());
        page = open(cover);
        ASSERT_TRUE(page);
        Route *route = navigator().top();
        QPoint point;
        // With a page of 800 by 600 at the window's origin, the point is (10, 300).
        if (target == Target::emptyArea) {
            // The margin beside the content, half-way down.
            point = page->mapToScene(QPointF(10, page->height() / 2)).toPoint();
            for (QQuickItem *control : controlsOf(page)) {
                // Both the point and the test must be in the control's own coordinates, hence the
                // mapping from the scene. A control under the point would make this a click on
                // that control and not on the surface.
                ASSERT_FALSE(control->contains(control->mapFromScene(point))) << describe(control).toStdString();
            }
        } else {
            QQuickItem *handle = testing_support::shownItem(page, QStringLiteral("dragHandle"));
            ASSERT_TRUE(handle);
            point = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        }
        ASSERT_NO_FATAL_FAILURE(clickAndCheck(
            target == Target::emptyArea ? QStringLiteral("the empty area") : QStringLiteral("the handle"), [&] {
                QTest::mouseMove(&window(), point);
                QTest::mouseClick(&window(), Qt::LeftButton, {}, point);
                return ::testing::AssertionSuccess();
            }));
        // Checked only for surface clicks, since a control may rightly close its route.
        EXPECT_EQ(navigator().top(), route) << "the route closed on a click on its surface";
    }
    // Closes the last opened route, so the shared session is left on the modes tab.
    showModes();
}

INSTANTIATE_TEST_SUITE_P(EveryDialogAndSheet, CoveringRoutesTest, ::testing::ValuesIn(kCovers),
                         testing_support::byName);

} // namespace
} // namespace e2e
