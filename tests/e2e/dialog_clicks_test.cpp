#include "e2e_fixture.h"

#include "components/navigation/navigator.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

namespace e2e {
namespace {

using namespace tavrimo;

// A control that opens a dialog or a sheet, on a tab of the course's home page.
struct Opener {
    const char *name;
    const char *tab;
    // What is tapped on the tab first to bring the control in sight, if anything.
    const char *before;
    const char *control;
};

// "Ошибки" without a mistake yet shows its hint that there are none.
const Opener kOpeners[] = {
    {"a case cell", "Задачи", "topicCell_1", "caseCell_1"},
    {"the Ошибки tile", "Режимы", nullptr, "Ошибки"},
    {"the По пройденным tile", "Режимы", nullptr, "По пройденным"},
    {"the Спринт tile", "Режимы", nullptr, "Спринт"},
    {"the official document's badge", "Практика", nullptr, "documentBadge"},
};

// The longest a dialog that follows a read of the database takes to come.
constexpr int kDialogComesMs = 2000;

// How a person clicks the control.
struct Click {
    const char *name;
    std::function<::testing::AssertionResult(QQuickWindow &, QQuickItem *)> click;
};

const Click kClicks[] = {
    {"a brisk click", [](QQuickWindow &w, QQuickItem *item) { return testing_support::heldClickCentre(w, item); }},
    {"a click held long",
     [](QQuickWindow &w, QQuickItem *item) {
         return testing_support::heldClickCentre(w, item, testing_support::kSlowClickHoldMs);
     }},
    {"a double click 100 ms apart",
     [](QQuickWindow &w, QQuickItem *item) { return testing_support::doubleClickCentre(w, item, 100); }},
    {"a double click 150 ms apart",
     [](QQuickWindow &w, QQuickItem *item) { return testing_support::doubleClickCentre(w, item, 150); }},
};

// One course with cases and practice downloaded for the whole suite, by a new user.
class DialogClicksTest : public ::testing::Test {
protected:
    struct Shared {
        ServedFolder served;
        std::unique_ptr<AppSession> session;
    };
    static inline Shared *shared = nullptr;

    static void SetUpTestSuite()
    {
        shared = new Shared;
        shared->session = std::make_unique<AppSession>(shared->served.options());
        shared->session->start();
        pickCourse(*shared->session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
    }

    static void TearDownTestSuite()
    {
        delete shared;
        shared = nullptr;
    }

    AppSession &session() { return *shared->session; }
    QQuickWindow &window() { return session().window(); }
    Navigator &navigator() { return session().navigator(); }

    // The home page alone, on the opener's tab, with its control in sight and the window still.
    QQuickItem &reach(const Opener &opener)
    {
        leaveToHome(session());
        session().click(QString::fromUtf8(opener.tab));
        if (opener.before)
            session().click(QString::fromUtf8(opener.before));
        QQuickItem &control = session().waitForShown(QString::fromUtf8(opener.control));
        EXPECT_TRUE(testing_support::settleRoutes(window(), navigator()));
        return control;
    }

    bool dialogOnTop()
    {
        const Route *top = navigator().top();
        return top && (top->kind() == Route::Kind::Dialog || top->kind() == Route::Kind::Sheet);
    }

    // One dialog or sheet over the home page, shown and still. Some come once a read is done.
    ::testing::AssertionResult showsOneDialog()
    {
        if (!QTest::qWaitFor([&] { return dialogOnTop(); }, kDialogComesMs))
            return ::testing::AssertionFailure() << "no dialog on top of " << navigator().top()->name().toStdString();
        if (!testing_support::settleRoutes(window(), navigator()))
            return ::testing::AssertionFailure() << "the window never settled";
        const auto stack = navigator().stack();
        if (stack.size() != 2)
            return ::testing::AssertionFailure()
                << stack.size() << " routes, the top " << stack.back()->name().toStdString();
        if (!dialogOnTop())
            return ::testing::AssertionFailure() << "the top is no dialog: " << stack.back()->name().toStdString();
        return ::testing::AssertionSuccess();
    }
};

// A control that opens a dialog opens one and leaves it open, however it is clicked: a click held briefly or long,
// or a double click, whose second half lands on the dialog's barrier or on a control the dialog brought under the
// pointer. Once it has been open a while, a click on its barrier closes it. Both at the smallest and a large window.
TEST_F(DialogClicksTest, AControlThatOpensADialogOpensItOnceHoweverItIsClicked)
{
    const int doubleClickMs = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        session().resize(size);
        for (const Opener &opener : kOpeners) {
            SCOPED_TRACE(opener.name);
            for (const Click &click : kClicks) {
                SCOPED_TRACE(click.name);
                QQuickItem &control = reach(opener);
                ASSERT_TRUE(click.click(window(), &control));
                EXPECT_TRUE(showsOneDialog());
                if (navigator().stack().size() != 2)
                    continue;
                if (&click == &std::end(kClicks)[-1])
                    session().shoot(QStringLiteral("dialog_clicks_%1x%2_%3")
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(&opener - std::begin(kOpeners)));
                QTest::qWait(doubleClickMs);
                // A corner of the window lies on the barrier of a dialog and of a sheet alike.
                QTest::mouseClick(&window(), Qt::LeftButton, {}, QPoint(8, 8));
                EXPECT_TRUE(testing_support::settleRoutes(window(), navigator()));
                EXPECT_EQ(navigator().stack().size(), 1u) << "a click on the barrier left the dialog open";
            }
        }
    }
    EXPECT_TRUE(session().qmlWarnings().isEmpty()) << session().qmlWarnings().join(u'\n').toStdString();
}

} // namespace
} // namespace e2e
