/*
 * Opens the practice router's dialogs over a real navigator and window, and checks how they
 * answer, close and are coloured. A test starts a router call, keeps the unfinished task, waits
 * until the dialog's control can be found, then closes the dialog by mouse, key or router and
 * awaits the task. That order matters: awaiting first would wait for an answer that nobody has
 * given yet. Reopening the fixture with another theme or size reuses the same route stack, so a
 * dialog has to be gone before the next one is shown.
 */
#include "components/theme/app_colors.h"
#include "practice_pages_fixture.h"
#include "support/await.h"
#include "view_layouts.h"

#include <QSGRendererInterface>

namespace {

using namespace practice_testing;
using testing_support::await;
using testing_support::clickCentre;

class PracticeDialogsViewsTest : public PracticePagesFixture {
protected:
    // Qt wants the graphics API chosen before the first window exists. The fixture holds a window
    // as a member, so this runs for the suite, ahead of any fixture object.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Asks to leave through the practice router, as a video card does, and answers as `answer` says.
    bool confirmedBy(const std::function<void()> &answer)
    {
        // The call runs up to the point where the dialog waits for its answer; the task is held
        // here so that `answer` can act in between.
        auto asking = practice.confirmExternalLink();
        EXPECT_TRUE(settled([&] { return find(QStringLiteral("confirm")); }));
        answer();
        return await(std::move(asking));
    }
};

TEST_F(PracticeDialogsViewsTest, TheLinkConfirmationAnswersWithTheMouseOrTheKeysAndEscapeMeansNo)
{
    ASSERT_TRUE(open());
    QQuickWindow &w = window;
    const std::pair<const char *, std::function<void()>> answers[] = {
        {"Продолжить clicked", [&] { ASSERT_TRUE(clickCentre(w, find(QStringLiteral("confirm")))); }},
        {"Отмена clicked", [&] { ASSERT_TRUE(clickCentre(w, find(QStringLiteral("cancel")))); }},
        {"Escape", [&] { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"Tab to Продолжить, Enter",
         [&] {
             ASSERT_TRUE(testing_support::tabTo(w, find(QStringLiteral("confirm"))));
             QTest::keyClick(&w, Qt::Key_Return);
         }},
        {"Отмена with Space",
         [&] {
             ASSERT_TRUE(testing_support::tabTo(w, find(QStringLiteral("cancel"))));
             QTest::keyClick(&w, Qt::Key_Space);
         }},
    };
    // Matched to `answers` by position: rows 0 and 3 press the confirming button and give true,
    // the two cancels and Escape give false. A row added above needs its value here.
    const bool expected[] = {true, false, false, true, false};
    int index = 0;
    for (const auto &[how, answer] : answers) {
        EXPECT_EQ(confirmedBy(answer), expected[index++]) << how;
        // Waits for the dialog's route to leave the stack; otherwise the next row could find the
        // old dialog's buttons.
        EXPECT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; })) << how;
    }
}

TEST_F(PracticeDialogsViewsTest, TheHintsCloseWithTheirOneButton)
{
    ASSERT_TRUE(open());
    const std::pair<const char *, std::function<QCoro::Task<>()>> hints[] = {
        {"official document", [this] { return practice.showOfficialDocumentHintDialog(); }},
        {"preparation", [this] { return practice.showTavrimoPreparationHintDialog(); }},
    };
    for (const auto &[which, show] : hints) {
        auto shown = show();
        ASSERT_TRUE(settled([&] { return find(QStringLiteral("understood")); })) << which;
        EXPECT_EQ(find(QStringLiteral("understood"))->property("title").toString(), QStringLiteral("Понятно"));
        ASSERT_TRUE(clickCentre(window, find(QStringLiteral("understood")))) << which;
        await(std::move(shown));
        // Checked without waiting: by the time the hint's task ends its route must already be off
        // the stack.
        EXPECT_EQ(routeNames(), QStringList{"/"}) << which;
    }
}

TEST_F(PracticeDialogsViewsTest, TheBadgeFollowsTheAppearance)
{
    for (const bool dark : {false, true}) {
        ASSERT_TRUE(open({800, 600}, dark));
        auto shown = practice.showOfficialDocumentHintDialog();
        ASSERT_TRUE(settled([&] { return find(QStringLiteral("stationBadge")); }));
        EXPECT_TRUE(find(QStringLiteral("stationBadge"))
                        ->property("source")
                        .toUrl()
                        .toString()
                        .endsWith(dark ? "station_badge_dark.svg" : "station_badge_light.svg"));
        // Closes the hint without its button; the task then ends, and the next pass can reopen the
        // view in the other appearance with only the first route left.
        router.back();
        await(std::move(shown));
    }
}

// The dialogs' blue is the palette's first colour, never the orange of stars and switches.
TEST_F(PracticeDialogsViewsTest, TheirAccentsAreTheMainColour)
{
    // Pairs a control that carries the accent with the call that shows its dialog.
    const struct {
        const char *control;
        std::function<QCoro::Task<>()> show;
    } rows[] = {
        {"confirm",
         [this]() -> QCoro::Task<> {
             // Wrapped to drop the bool, so that the row has the same type as the hints. A
             // coroutine lambda reads its captures from the closure, which `rows` keeps alive
             // until the task is awaited.
             auto asking = practice.confirmExternalLink();
             co_await std::move(asking);
         }},
        {"phoneIcon", [this] { return practice.showTavrimoPreparationHintDialog(); }},
        {"understood", [this] { return practice.showOfficialDocumentHintDialog(); }},
    };
    for (const bool dark : {false, true}) {
        ASSERT_TRUE(open({800, 600}, dark));
        const QColor main = dark ? tavrimo::AppColors::dark().primary : tavrimo::AppColors::light().primary;
        for (const auto &[control, show] : rows) {
            auto shown = show();
            ASSERT_TRUE(settled([&] { return find(QLatin1String(control)); })) << control;
            // A text button's own title: the keyboard's outline around it is drawn in the main colour anyway.
            QQuickItem *item = find(QLatin1String(control));
            // When no title is found inside the control, the control itself is probed.
            QQuickItem *title = testing_support::anyItem(item, QStringLiteral("buttonTitle"));
            EXPECT_TRUE(testing_support::drawsColour(window, title ? title : item, main))
                << control << (dark ? " dark" : " light");
            router.back();
            await(std::move(shown));
        }
    }
}

TEST_F(PracticeDialogsViewsTest, Screenshots)
{
    for (const ViewLayout &layout : kViewLayouts) {
        ASSERT_TRUE(open(layout.size, layout.dark)) << layout.name;
        const std::pair<const char *, std::function<QCoro::Task<>()>> dialogs[] = {
            {"practice_external_link_dialog",
             [this]() -> QCoro::Task<> {
                 auto asking = practice.confirmExternalLink();
                 co_await std::move(asking);
             }},
            {"practice_official_document_hint", [this] { return practice.showOfficialDocumentHintDialog(); }},
            {"practice_preparation_hint", [this] { return practice.showTavrimoPreparationHintDialog(); }},
        };
        for (const auto &[name, show] : dialogs) {
            auto shown = show();
            // Two routes are the first page plus the dialog, a condition that fits the three
            // dialogs without naming a control of theirs.
            ASSERT_TRUE(settled([&] { return routeNames().size() == 2; })) << name;
            shoot(QString::fromLatin1(name), layout.size, layout.dark);
            router.back();
            await(std::move(shown));
        }
    }
}

} // namespace
