/*
 * Shows the catalogue's QML pages and several dialogs in a window, in light and dark themes and at
 * two window sizes, takes a screenshot of each state and checks what can be read from the item
 * tree or the pixels. The fixture joins a view to a holder built over the fake repository and
 * navigation; tests then act through key presses, clicks, holder calls or repository events. A
 * view reads its holder through a plain pointer, so the view has to be destroyed before the holder
 * is.
 */
#include "components/theme/app_theme.h"
#include "courses/screens/catalogue/course_downloading_cubit.h"
#include "courses/screens/catalogue/courses_list_cubit.h"
#include "courses/screens/catalogue/sections_list_cubit.h"
#include "courses_fakes.h"
#include "support/qml_fixture.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/shown_view.h"
#include "support/view_probes.h"

#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tavrimo::testing {
namespace {

const QString kLong = QStringLiteral("Организация здравоохранения и общественное здоровье, клиническая фармакология и "
                                     "лабораторная диагностика");

// Three sections with six courses. Only the first section and course "a" carry the long texts; "b"
// is the course that tests mark as installed.
QList<Section> longCatalogue()
{
    return {Section(QStringLiteral("Врачи с высшим медицинским образованием и ординатурой по специальности"), kLong,
                    {course("a", kLong), course("b", "Терапия"), course("c", "Хирургия")}),
            Section("Медсёстры", "Среднее профессиональное образование",
                    {course("d", "Сестринское дело"), course("e", "Анестезиология и реаниматология")}),
            Section("Фармацевты", "Провизоры", {course("f", "Фармация")})};
}

// Wraps the fixed list in a task to match the loader's signature. It captures nothing, so it can
// be handed to any number of holders without lifetime concerns.
QCoro::Task<QList<Section>> loadLongCatalogue()
{
    co_return longCatalogue();
}

class CourseViewsTest : public QmlFixture {
protected:
    // Qt takes the graphics API into account only before a window's scene graph is set up, so it
    // is chosen in the constructor, ahead of any view a test shows. The software renderer needs no
    // GPU.
    CourseViewsTest() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Shows a view of the module in a window of that size and theme.
    QQuickItem *show(const QByteArray &type, const QVariantMap &properties, QSize size, bool dark)
    {
        // The result may be null, which the block below tolerates; callers assert on it before
        // going further.
        QQuickItem *view = shown.show(engine, *themeAccessor(), type, properties, size, dark);
        // A dialog takes its height once its wrapped text is laid out, centred as the navigator shows it.
        // Its text wraps anew at the dialog's own width, which changes the height once more.
        if (view && type.endsWith("Dialog")) {
            // The first pass applies the implicit width, the frame rewraps the text, and the
            // second pass picks up the height that results. Centring is recomputed each time: a
            // dialog 400 wide in an 800 window lands at x = (800 - 400) / 2 = 200.
            for (int pass = 0; pass < 2; ++pass) {
                view->setSize({view->implicitWidth(), view->implicitHeight()});
                view->setPosition({(size.width() - view->width()) / 2, (size.height() - view->height()) / 2});
                // A frame lays the text out at the new width.
                EXPECT_TRUE(testing_support::nextFrame(*shown.window));
            }
        }
        return view;
    }

    // The catalogue page over a new holder with that loader; the holder lives until the next one.
    QQuickItem *showCatalogue(SectionsListCubit::LoadSections load, QSize size, bool dark)
    {
        shown.root.reset(); // before the holder it reads
        catalogue = std::make_unique<SectionsListCubit>(std::move(load), repository, navigation);
        // The variant carries only a pointer; the fixture's catalogue member keeps ownership.
        return show("SectionsListPage", {{"cubit", QVariant::fromValue<QObject *>(catalogue.get())}}, size, dark);
    }

    static QString textOf(QQuickItem *view, const char *name)
    {
        // A missing item, a hidden one and one with empty text all give an empty string, so a test
        // can expect "" for a text that should have disappeared.
        auto *item = testing_support::anyItem(view, QString::fromLatin1(name));
        return item && item->isVisible() ? item->property("text").toString() : QString();
    }

    FakeCoursesRepository repository;
    FakeCoursesNavigation navigation;
    std::unique_ptr<SectionsListCubit> catalogue;
    // Declared last so that it is destroyed first: the view goes before the catalogue it reads,
    // and the catalogue before the repository and navigation it was given.
    testing_support::ShownView shown;
};

const QSize kSizes[] = {{800, 600}, {1440, 900}};

TEST_F(CourseViewsTest, TheCatalogueShowsItsGroupsItsErrorAndItsEmptySearchAtEverySize)
{
    // Has to be set before the page is shown. The installed course then takes the first cell,
    // which is why the tests look for course_cell_0.
    repository.downloaded = {course("b", "Терапия")};
    for (const QSize size : kSizes) {
        for (const bool dark : {false, true}) {
            QQuickItem *view = showCatalogue(loadLongCatalogue, size, dark);
            ASSERT_TRUE(view);
            EXPECT_TRUE(testing_support::anyItem(view, "course_cell_0"));
            shown.shoot("catalogue", size, dark);

            // Tab reaches the installed course past the search button; Enter opens it.
            shown.window->requestActivate();
            QQuickItem *cell = testing_support::anyItem(view, "course_cell_0");
            // Stops as soon as the focus is inside the cell and gives up after four Tabs. If the
            // cell is never reached, Return goes elsewhere and the check for "open b" fails.
            for (int i = 0;
                 i < 4 && !(shown.window->activeFocusItem() && cell->isAncestorOf(shown.window->activeFocusItem()));
                 ++i)
                QTest::keyClick(shown.window.get(), Qt::Key_Tab);
            QTest::keyClick(shown.window.get(), Qt::Key_Return);
            EXPECT_EQ(navigation.calls, QStringList{"open b"});
            // The navigation outlives the pass, so without clearing, the next pass would find two
            // openings instead of one.
            navigation.calls.clear();

            catalogue->onSearchBarButtonTapped();
            catalogue->onSearchingTextChanged("нет такого");
            shown.shoot("catalogue_empty_search", size, dark);
        }
    }
}

// The retry is one Tab stop, framed clear of its title, and Return retries.
TEST_F(CourseViewsTest, TheCatalogueErrorOffersARetry)
{
    for (const QSize size : kSizes) {
        for (const bool dark : {false, true}) {
            int loads = 0;
            QQuickItem *view = showCatalogue(
                [&loads]() -> QCoro::Task<QList<Section>> {
                    // With no co_return or co_await this lambda is an ordinary function, so the
                    // exception leaves the call itself rather than the returned task. The counter
                    // goes up first, so a failed load is counted too.
                    ++loads;
                    throw std::runtime_error("offline");
                },
                size, dark);
            ASSERT_TRUE(view);
            auto *retry = testing_support::anyItem(view, "retry");
            ASSERT_TRUE(retry);
            EXPECT_TRUE(retry->isVisible());
            EXPECT_EQ(retry->property("title").toString(), "Попробовать снова");
            EXPECT_TRUE(testing_support::settle(*shown.window, [&] {
                return testing_support::showsPicturesAt(testing_support::anyItem(view, "errorIllustration"),
                                                        {150, 150});
            }));
            shown.shoot("catalogue_error", size, dark);

            shown.window->requestActivate();
            ASSERT_TRUE(testing_support::tabTo(*shown.window, retry, 10));
            shown.shoot("catalogue_error_retry_focused", size, dark);
            // Tab leaves it, or comes back to the same stop when it is the page's only control.
            QQuickItem *const stop = shown.window->activeFocusItem();
            QTest::keyClick(shown.window.get(), Qt::Key_Tab);
            EXPECT_TRUE(shown.window->activeFocusItem() == stop || !testing_support::focusIsIn(*shown.window, retry))
                << "a second stop on the retry";
            // Brings the focus back to the same stop, so that the Return below lands on the retry.
            QTest::keyClick(shown.window.get(), Qt::Key_Backtab);
            ASSERT_EQ(shown.window->activeFocusItem(), stop);
            // Taken just before the key press, so only a load caused by Return counts: from 1, the
            // wait ends at 2.
            const int before = loads;
            QTest::keyClick(shown.window.get(), Qt::Key_Return);
            EXPECT_TRUE(testing_support::settle(*shown.window, [&] { return loads == before + 1; }));
        }
    }
}

TEST_F(CourseViewsTest, AClickOnAnInstalledCourseThatCannotBeReadShowsWhy)
{
    repository.downloaded = {course("b", "Терапия")};
    // The fake records the opening and then rethrows this, which takes the place of a real
    // unreadable database.
    navigation.openFailure =
        std::make_exception_ptr(DatabaseError(QStringLiteral("Файл базы данных повреждён: страница 7 не читается")));
    for (const QSize size : kSizes) {
        for (const bool dark : {false, true}) {
            QQuickItem *view = showCatalogue(loadLongCatalogue, size, dark);
            ASSERT_TRUE(view);
            ASSERT_TRUE(testing_support::clickCentre(*shown.window, testing_support::anyItem(view, "course_cell_0")));
            // The catalogue's own state turns to the error, so the whole page is replaced and not
            // only the tapped cell.
            EXPECT_EQ(catalogue->kind(), "error");
            EXPECT_TRUE(testing_support::shownItem(view, "retry"));
            shown.shoot("catalogue_course_unreadable", size, dark);
        }
    }
}

TEST_F(CourseViewsTest, ASectionListsItsCourses)
{
    for (const QSize size : kSizes) {
        for (const bool dark : {false, true}) {
            // The holder lives for one pass while the shown view is a fixture member, hence the
            // explicit reset at the end of the pass. Nothing is installed here, so all three
            // courses of the section are listed and the last cell is course_cell_2.
            CoursesListCubit cubit(longCatalogue().first(), repository, navigation);
            QQuickItem *view =
                show("CoursesListPage", {{"cubit", QVariant::fromValue<QObject *>(&cubit)}, {"isOddSection", true}},
                     size, dark);
            ASSERT_TRUE(view);
            EXPECT_TRUE(testing_support::anyItem(view, "course_cell_2"));
            shown.shoot("section", size, dark);
            shown.root.reset(); // before the holder it reads
        }
    }
}

TEST_F(CourseViewsTest, TheDownloadPageShowsItsPhaseAndAFailure)
{
    for (const QSize size : kSizes) {
        for (const bool dark : {false, true}) {
            // The close callback does nothing, since no step here stops the download.
            CourseDownloadingCubit cubit(course("a", kLong), repository, navigation, [] {});
            QQuickItem *view =
                show("CourseDownloadingPage", {{"cubit", QVariant::fromValue<QObject *>(&cubit)}}, size, dark);
            ASSERT_TRUE(view);
            repository.events->add(CourseDownloadingPhase::multiCasesDownloading);
            // The view catches up with the holder through bindings and layout, so the text is
            // waited for and not read at once.
            ASSERT_TRUE(
                testing_support::settle(*shown.window, [&] { return textOf(view, "phase") == "Загружаем задачи..."; }));
            EXPECT_EQ(testing_support::anyItem(view, "stop")->property("title").toString(), "Отменить загрузку");
            // The running bar is in the theme's accent, not the controls' stock grey.
            const QQuickItem *bar = testing_support::anyItem(view, "progress");
            ASSERT_TRUE(bar);
            // The colour is read from the bar's contentItem, the part that draws the progress, and
            // compared with the current theme's accent.
            EXPECT_EQ(bar->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>(),
                      themeAccessor()->colors().accent);
            EXPECT_TRUE(testing_support::settle(*shown.window, [&] {
                return testing_support::showsPicturesAt(testing_support::anyItem(view, "downloadIllustration"),
                                                        {150, 150});
            }));
            shown.shoot("download", size, dark);

            repository.events->add(CourseDownloadFailed{std::make_exception_ptr(std::runtime_error("offline"))});
            ASSERT_TRUE(testing_support::settle(*shown.window, [&] {
                QQuickItem *retry = testing_support::anyItem(view, "retry");
                return retry && retry->isVisible();
            }));
            // On failure the phase line is hidden or emptied; textOf gives "" in both cases.
            EXPECT_EQ(textOf(view, "phase"), "");
            EXPECT_EQ(textOf(view, "heading"), "Специальность \"" + kLong + "\" не загружена");
            EXPECT_EQ(testing_support::anyItem(view, "stop")->property("title").toString(), "Отменить загрузку");

            shown.shoot("download_failed", size, dark);
            shown.root.reset(); // before the holder it reads
        }
    }
}

TEST_F(CourseViewsTest, TheDamagedCourseDialogNamesTheCourseWhole)
{
    for (const bool dark : {false, true}) {
        for (const QSize size : kSizes) {
            QQuickItem *view = show("DamagedCourseDialog", {{"courseName", kLong}}, size, dark);
            ASSERT_TRUE(view);
            // The closing quotation mark right after the name makes a shortened name fail. The
            // property would hold the full name even if the screen clipped it, so the drawn texts
            // are examined separately below.
            EXPECT_TRUE(view->property("message").toString().contains("«" + kLong + "»"));
            EXPECT_TRUE(testing_support::shownItem(view, "download"));
            EXPECT_TRUE(testing_support::shownItem(view, "remove"));
            EXPECT_EQ(testing_support::cutTexts(view), QString());
            shown.shoot("DamagedCourseDialog", size, dark);
        }
    }
}

TEST_F(CourseViewsTest, TheAppWideDialogsShowTheirTexts)
{
    // The theme outermost: each change of darkness blends the palette before the next view shows.
    for (const bool dark : {false, true}) {
        // These names all end in "Dialog", so show() sizes and centres each of them. They are
        // created without properties, and the message must be filled in even so.
        for (const char *dialog :
             {"NeedUpdateApplicationDialog", "ConfirmCourseUpdateDialog", "SyncProgressOfferDialog", "PushOfferDialog",
              "DiscardUnsentProgressDialog", "ForeignProgressDialog"}) {
            for (const QSize size : kSizes) {
                QQuickItem *view = show(dialog, {}, size, dark);
                ASSERT_TRUE(view) << dialog;
                EXPECT_FALSE(view->property("message").toString().isEmpty()) << dialog;
                shown.shoot(QString::fromLatin1(dialog), size, dark);
            }
        }
    }
}

// A dialog's dividers stand out from its surface in both themes (the cards' divider colour vanishes on it).
TEST_F(CourseViewsTest, DialogDividersShowOnTheDialogSurface)
{
    // Perceived brightness of a pixel. The weights add up to 1, so the result stays between 0 and
    // 255 and a grey of 200 gives 200.
    const auto luma = [](QRgb pixel) { return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel); };
    const std::pair<const char *, QVariantMap> dialogs[] = {
        {"SelectExamParamsDialog", {{"closer", QVariant::fromValue<QObject *>(nullptr)}}},
        {"SelectAppAppearanceDialog", {}}};
    for (const bool dark : {false, true}) {
        for (const auto &[dialog, properties] : dialogs) {
            for (const QSize size : kSizes) {
                SCOPED_TRACE(std::string(dialog) + (dark ? " dark " : " light ") + std::to_string(size.width()));
                QQuickItem *view = show(dialog, properties, size, dark);
                ASSERT_TRUE(view);
                QQuickItem *divider = testing_support::shownItem(view, "dialogDivider");
                ASSERT_TRUE(divider);
                EXPECT_TRUE(testing_support::settle(*shown.window));
                const QImage image = shown.window->grabWindow();
                // Takes the middle of the divider, half a pixel below its top edge, and rounds to
                // whole pixels. A divider starting at y = 300 gives 300.5, which rounds to 301
                // although it is painted on row 300; the rows on both sides are therefore sampled
                // too. Scene coordinates serve directly as image coordinates, which requires a
                // device pixel ratio of 1.
                const QPoint line = divider->mapToScene(QPointF(divider->width() / 2, 0.5)).toPoint();
                // Five pixels above lies the row's bare dialog surface; the line may fall on either pixel row.
                const double surface = luma(image.pixel(line - QPoint(0, 5)));
                // Keeps the largest difference among the three rows. With a surface of 255 and
                // rows of 255, 225 and 255 the contrast is 30 and passes; a divider at 240 would
                // give 15 and fail.
                double contrast = 0;
                for (const int dy : {-1, 0, 1})
                    contrast = std::max(contrast, std::abs(luma(image.pixel(line + QPoint(0, dy))) - surface));
                EXPECT_GE(contrast, 24) << "the divider is lost on the surface";
                shown.shoot(QString::fromLatin1(dialog), size, dark);
            }
        }
    }
}

} // namespace
} // namespace tavrimo::testing
