#include "e2e_fixture.h"

#include "app/services/app_services.h"
#include "courses/screens/home/home_page.h"
#include "courses/screens/home/home_page_bloc.h"
#include "domain/repositories/user_settings_repository.h"

namespace e2e {
namespace {

using namespace tavrimo;

struct Look {
    const char *name;
    AppAppearance appearance;
};

// Every tab of a downloaded course's home page and a block page, at the smallest supported window and a
// large one, light and dark, as the real application draws them: none may raise a QML warning, and each
// is kept as a picture when TAVRIMO_SCREENSHOT_DIR is set.
TEST_F(EndToEndTest, EveryTabAndTheBlockPageDrawWithoutAWarningAtBothSizesInBothThemes)
{
    AppSession session(options());
    session.start();
    pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
    const QList<QSize> sizes{{800, 600}, {1440, 900}};

    for (const Look look : {Look{"light", AppAppearance::light}, Look{"dark", AppAppearance::dark}}) {
        testing_support::await(session.services().userSettingsRepository().saveAppearance(look.appearance));
        HomePageBloc &tabs = *session.holderOn<HomePage>(session.waitForPage(QStringLiteral("HomePageView"))).bloc();
        waitUntil([&] { return !tabs.pages().isEmpty(); }, QStringLiteral("the course's tabs"));
        const QVariantList offered = tabs.pages();
        for (const QSize size : sizes) {
            session.resize(size);
            for (const QVariant &page : offered) {
                tabs.selectTab(HomePages(page.toInt()));
                waitUntil([&] { return tabs.currentPage() == page.toInt(); }, QStringLiteral("the chosen tab"));
                settleForPicture(session);
                session.shoot(QStringLiteral("home_%1_%2x%3_%4")
                                  .arg(QLatin1String(kHomePagesNames.at(page.toInt())))
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(QLatin1String(look.name)));
            }
        }

        // The block page is reached from the large blocks view, then seen at each size.
        session.resize(sizes.last());
        tabs.selectTab(HomePages::tests);
        openBlock(session, 1);
        for (const QSize size : sizes) {
            session.resize(size);
            settleForPicture(session);

            session.shoot(QStringLiteral("block_page_%1x%2_%3")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(QLatin1String(look.name)));
        }
        goBack(session);
        session.resize(sizes.last());
    }
    EXPECT_TRUE(session.qmlWarnings().isEmpty()) << session.qmlWarnings().join(u'\n').toStdString();
    EXPECT_TRUE(session.crashReporter().captured.isEmpty());
}

} // namespace
} // namespace e2e
