/*
 * Renders the example QML view against a real `GreetingCubit` and follows it from loading to data
 * to an error. The test answers each load through a `ReplyBoard`, lets the event loop deliver the
 * change, and then reads the texts that are visible in the view.
 */
#include "state/greeting_cubit.h"
#include "state/reply_board.h"
#include "support/qml_fixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <gtest/gtest.h>

namespace tavrimo::example {
namespace {

using GreetingViewTest = tavrimo::testing::QmlFixture;

// The example view renders the holder's kind and typed properties and follows every change.
TEST_F(GreetingViewTest, ShowsWhatTheStateSays)
{
    // Has to come before the first window is created; software rendering lets the test run without
    // a GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    auto board = std::make_shared<ReplyBoard>();
    GreetingCubit cubit([board](QString name) { return ReplyBoard::fetch(board, std::move(name)); });

    // Views are created by type from their module, as screens are.
    QQmlComponent component(&engine);
    component.setData("import TavrimoExample\nGreetingView {}",
                      QUrl(QStringLiteral("qrc:/TavrimoExample/tests/Greeting.qml")));
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{"cubit", QVariant::fromValue<QObject *>(&cubit)}}));
    ASSERT_TRUE(root != nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    auto *view = qobject_cast<QQuickItem *>(root.get());
    view->setParentItem(window.contentItem());
    window.resize(360, 96);
    window.show();

    // Returns an empty string for a missing item as well as a hidden one, so a non-empty match
    // proves that the item exists and is visible.
    const auto shown = [&](const char *name) {
        auto *item = view->findChild<QQuickItem *>(name);
        return item && item->isVisible() ? item->property("text").toString() : QString();
    };
    EXPECT_EQ(shown("loadingText"), "Загрузка…");

    cubit.load("мир");
    board->answer("мир", "Привет, мир");
    QCoreApplication::processEvents();
    EXPECT_EQ(shown("dataText"), "Привет, мир");
    EXPECT_EQ(shown("loadingText"), "");

    if (const QByteArray shot = qgetenv("TAVRIMO_SCREENSHOT_DIR"); !shot.isEmpty())
        window.grabWindow().save(QString::fromLocal8Bit(shot) + "/greeting_view.png");

    cubit.load("x");
    // The leading "!" makes this answer a failure, and the view shows the text without it.
    board->answer("x", "!Нет соединения");
    QCoreApplication::processEvents();
    EXPECT_EQ(shown("errorText"), "Нет соединения");
}

} // namespace
} // namespace tavrimo::example
