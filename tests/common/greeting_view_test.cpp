#include "state/greeting_cubit.h"
#include "state/reply_board.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <gtest/gtest.h>

namespace tavrimo::example {
namespace {

// The example view renders the holder's kind and typed properties and follows every change.
TEST(GreetingViewTest, ShowsWhatTheStateSays)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    auto board = std::make_shared<ReplyBoard>();
    GreetingCubit cubit([board](QString name) { return ReplyBoard::fetch(board, std::move(name)); });

    QQuickView view;
    view.setInitialProperties({{"cubit", QVariant::fromValue<QObject *>(&cubit)}});
    view.setSource(QUrl::fromLocalFile(QStringLiteral(TESTS_COMMON_DIR "/state/GreetingView.qml")));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.show();

    const auto shown = [&](const char *name) {
        auto *item = view.rootObject()->findChild<QQuickItem *>(name);
        return item && item->isVisible() ? item->property("text").toString() : QString();
    };
    EXPECT_EQ(shown("loadingText"), "Загрузка…");

    cubit.load("мир");
    board->answer("мир", "Привет, мир");
    QCoreApplication::processEvents();
    EXPECT_EQ(shown("dataText"), "Привет, мир");
    EXPECT_EQ(shown("loadingText"), "");

    if (const QByteArray shot = qgetenv("TAVRIMO_SCREENSHOT_DIR"); !shot.isEmpty())
        view.grabWindow().save(QString::fromLocal8Bit(shot) + "/greeting_view.png");

    cubit.load("x");
    board->answer("x", "!Нет соединения");
    QCoreApplication::processEvents();
    EXPECT_EQ(shown("errorText"), "Нет соединения");
}

} // namespace
} // namespace tavrimo::example
