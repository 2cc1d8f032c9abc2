#include "e2e_fixture.h"

#include "components/navigation/navigator.h"
#include "screens/courses/sections_list_cubit.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace e2e {
namespace {

using namespace tavrimo;

// The frames the window draws while nobody touches it. The wait is the measurement itself: an idle
// window draws nothing, however long it is looked at.
int framesDrawnWhileIdle(AppSession &session)
{
    settleForPicture(session);
    QQuickWindow *window = session.pageItem(*session.navigator().top())->window();
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    QTest::qWait(2000);
    QObject::disconnect(counting);
    return frames;
}

// A window left alone costs nothing: no hidden spinner or other animation keeps it drawing.
TEST_F(EndToEndTest, TheCatalogueAndTheHomePageDrawNothingWhileIdle)
{
    AppSession session(options());
    session.start();
    auto &catalogue = session.holderOn<SectionsListCubit>(session.waitForPage(QStringLiteral("SectionsListPage")));
    waitUntil([&] { return catalogue.kind() == QLatin1String("data"); }, QStringLiteral("the catalogue"));
    EXPECT_EQ(framesDrawnWhileIdle(session), 0) << "the catalogue";

    pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
    session.waitForPage(QStringLiteral("HomePageView"));
    EXPECT_EQ(framesDrawnWhileIdle(session), 0) << "the home page";
}

} // namespace
} // namespace e2e
