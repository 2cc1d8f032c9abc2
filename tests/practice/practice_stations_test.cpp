/*
 * Checks the tab that lists a course's stations and the page of one station, through the cubits
 * alone where figures and decisions matter and through the QML pages where use does. One set of
 * fakes supplies content, done stations, links and downloads; each show method drops the old page,
 * builds a new cubit over those fakes and shows a page on it. What the user opens ends in the
 * recording router, the recording links or the sharer, and a started quiz in the real state
 * repository, where the tests read it. The fakes last for a whole test, so loops reset what they
 * compare.
 */
#include "completed_practice_quiz.h"
#include "data/device/external_link_opener.h"
#include "data/web/web_service_errors.h"
#include "fake_practice_document_sharer.h"
#include "practice/quiz/practice_quiz_state_repository_impl.h"
#include "practice/quiz/start_practice_quiz_interactor.h"
#include "practice/screens/stations/practice_main_cubit.h"
#include "practice/screens/stations/practice_station_cubit.h"
#include "practice_fakes.h"
#include "quiz/fakes/fake_content.h"
#include "support/await.h"
#include "support/qml_fixture.h"
#include "support/shown_view.h"
#include "support/view_probes.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string_view>

namespace {

using namespace tavrimo;
using namespace practice_testing;
using namespace testing_support;

// Goes into the title of station 3 and the heading of station 5, where the tests look for cut
// texts.
const QString kLong =
    QStringLiteral("Оказание экстренной медицинской помощи взрослому пациенту при внезапной остановке кровообращения "
                   "вне медицинской организации с применением автоматического наружного дефибриллятора");

// Opens nothing; keeps what it was asked to open.
class RecordingLinks final : public ExternalLinkOpener {
public:
    QStringList opened;
    QCoro::Task<bool> open(QUrl url) override
    {
        opened.append(url.toString());
        co_return true;
    }
};

PracticeStationItem stationItem(int id, const QString &title)
{
    return {PracticeStationId{id, kPracticeCourse}, title};
}

// Three stations, two of them in a group with a note.
PracticeMainContent threeStations()
{
    // The leading 3 counts the stations, not the items: with the note the list has four.
    return {3,
            {QStringLiteral("Перечень станций"), QStringLiteral("https://example.org/osce.pdf")},
            {stationItem(1, QStringLiteral("1 Базовая реанимация")),
             PracticeGroupNoteItem{1, QStringLiteral("Неотложные состояния")},
             stationItem(2, QStringLiteral("2.1 Экстренная помощь")), stationItem(3, QStringLiteral("2.2 ") + kLong)}};
}

// The cubits, the interactor and the quiz state are the real ones; what lies beyond them is faked.
// Members go in reverse order, the view before the cubits it points to and the cubits before the
// fakes, so a new fake belongs above the cubits.
class PracticeStationsTest : public tavrimo::testing::QmlFixture {
protected:
    PracticeStationsTest()
    {
        content.course = kPracticeCourse;
        // Two stations with two questions and one, so the test over all stations has three. The
        // stations listed in the tab come from mainContent instead, which the tests set, and
        // station 3 there has no questions here.
        content.stations = {{1, {singleChoice(11), singleChoice(12)}}, {2, {singleChoice(21)}}};
        course.current.add(kPracticeCourse);
    }

    // Builds a new interactor at each call, all of them over the same state repository, so a quiz
    // started from the tab or from a station page is found in one place.
    OpenPracticeQuizUseCase openQuiz()
    {
        // The returned use case keeps a function that holds this pointer, which keeps the
        // interactor alive after the return.
        auto start = std::make_shared<StartPracticeQuizInteractor>(StartPracticeQuizInteractor::Dependencies{
            .content = content,
            .shuffler = PracticeQuizQuestionShuffler(),
            .state = state,
            .rareQuestions = GetRarePracticeQuestionsInteractor(frequencies, content),
            .courseUserData = course,
            .registry = PracticeQuestionTypeDomainRegistry::standard()});
        return OpenPracticeQuizUseCase([start](PracticeQuizType type) { return start->run(std::move(type)); }, router);
    }

    // Runs the real downloadAndShareDocument over the fake sharer, so what follows from a failed
    // download or share is the program's own doing. The function keeps this, and must not outlive
    // the fixture.
    PracticeDocumentDownload download()
    {
        return [this](QString title, QString url, std::optional<QRectF> origin) {
            return downloadAndShareDocument(sharer, title, url, origin, nullptr);
        };
    }

    PracticeMainCubit::Services tabServices()
    {
        return {router, content, stations, openQuiz(), download(), kPracticeCourse};
    }

    PracticeStationCubit::Services stationServices()
    {
        return {content, course, openQuiz(), router, links, download(), QStringLiteral("https://articles.example.org")};
    }

    QQuickItem *showTab(QSize size = {1440, 900}, bool dark = false)
    {
        // The page points to its cubit, so it is dropped before the cubit is replaced.
        shown.root.reset();
        tab = std::make_unique<PracticeMainCubit>(tabServices());
        // The tab's cubit is started by hand; the station's gets no such call and starts loading
        // when it is made.
        tab->init();
        return shown.show(engine, *themeAccessor(), "PracticeMainPage", {{"cubit", QVariant::fromValue(tab.get())}},
                          size, dark);
    }

    QQuickItem *showStation(int stationId, QSize size = {1440, 900}, bool dark = false)
    {
        shown.root.reset();
        station = std::make_unique<PracticeStationCubit>(stationServices(), stationId);
        QQuickItem *view = shown.show(engine, *themeAccessor(), "PracticeStationPage",
                                      {{"cubit", QVariant::fromValue(station.get())}}, size, dark);
        // An equal id tells that the station has been loaded; the page is not handed out before
        // that, unless the wait fails.
        EXPECT_TRUE(settle(*shown.window, [&] { return station->state().data.id == stationId; }));
        return view;
    }

    QString text(QQuickItem *root, const QString &name)
    {
        QQuickItem *item = shownItem(root, name);
        // A missing item gives a marker of its own, so it is not mistaken for an item whose text
        // is empty.
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }

    FakePracticeContent content;
    FakePracticeFrequencies frequencies;
    FakeStationProgress stations;
    quiz_testing::FakeCourseUserDataRepository course;
    MemoryQuizStorage storage;
    PracticeQuizStateRepositoryImpl state{storage};
    RecordingPracticeRouter router;
    RecordingLinks links;
    testing_support::FakePracticeDocumentSharer sharer;
    std::unique_ptr<PracticeMainCubit> tab;
    std::unique_ptr<PracticeStationCubit> station;
    ShownView shown;
};

// Progress is the share of the listed stations that are done in this course. Of 1, 3 and 99 done,
// 99 is not on the list, which leaves 2 of 3. Without stations the progress is 0 rather than a
// division by zero, and no test is offered.
TEST_F(PracticeStationsTest, TheTabCountsOnlyListedStationsThatAreDone)
{
    struct Case {
        const char *name;
        // Without a value the course has no content, which must look the same as a list of notes.
        std::optional<PracticeMainContent> content;
        // An id goes with its course: station 1 of another course does not count as station 1
        // here.
        QSet<PracticeStationId> done;
        QString progressText;
        qreal progress;
        bool offersTest;
    };
    PracticeMainContent notesOnly;
    notesOnly.items = {PracticeGroupNoteItem{0, QStringLiteral("Только заметка")}};
    const Case cases[] = {
        {"no content", std::nullopt, {}, QStringLiteral("Изучено 0 из 0 станций"), 0, false},
        {"only a note", notesOnly, {}, QStringLiteral("Изучено 0 из 0 станций"), 0, false},
        {"two of three done, one unknown id ignored",
         threeStations(),
         {{1, kPracticeCourse}, {3, kPracticeCourse}, {99, kPracticeCourse}},
         QStringLiteral("Изучено 2 из 3 станций"),
         2.0 / 3,
         true},
        {"done in another course",
         threeStations(),
         {{1, CourseId{QStringLiteral("other")}}},
         QStringLiteral("Изучено 0 из 3 станций"),
         0,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        content.mainContent = c.content;
        stations.done.add(c.done);
        PracticeMainCubit cubit(tabServices());
        cubit.init();
        EXPECT_EQ(cubit.progressText(), c.progressText);
        EXPECT_DOUBLE_EQ(cubit.progress(), c.progress);
        EXPECT_EQ(cubit.allStationsTestAvailable(), c.offersTest);
    }
}

TEST_F(PracticeStationsTest, TheTabFollowsItsCourseContentAndDoneStations)
{
    content.mainContent = threeStations();
    PracticeMainCubit cubit(tabServices());
    cubit.init();
    ASSERT_EQ(cubit.items().size(), 4);

    stations.done.add({{2, kPracticeCourse}});
    // Index 2 is station 2, as the note takes index 1.
    EXPECT_TRUE(cubit.items()[2].toMap()[QStringLiteral("isDone")].toBool());
    EXPECT_EQ(cubit.state().doneStationsCount, 1);

    // Another course's download changes nothing here; this course's removal empties the list.
    content.mainContent.reset();
    // The content is already gone from the fake, so a cubit that reloaded on this notice would
    // lose its four items at once.
    content.updated.add(CourseId{QStringLiteral("other")});
    EXPECT_EQ(cubit.items().size(), 4);
    content.updated.add(kPracticeCourse);
    // This course's notice makes the cubit read again, and what it finds now is nothing.
    EXPECT_TRUE(cubit.items().isEmpty());
    EXPECT_EQ(cubit.progressText(), QStringLiteral("Изучено 0 из 0 станций"));
    EXPECT_FALSE(cubit.allStationsTestAvailable());
}

// A station done while the tab is shown changes its own card; the other cards and notes stay as they are
// rather than being made again.
TEST_F(PracticeStationsTest, AStationDoneChangesItsCardAndKeepsTheOthers)
{
    content.mainContent = threeStations();
    QQuickItem *view = showTab();
    ASSERT_TRUE(view);
    // A QPointer turns null when its item is deleted, so a new card made at the old address cannot
    // pass for the old one.
    const QPointer<QQuickItem> changed = shownItem(view, QStringLiteral("station2"));
    const QPointer<QQuickItem> other = shownItem(view, QStringLiteral("station1"));
    const QPointer<QQuickItem> note = shownItem(view, QStringLiteral("groupNote"));
    ASSERT_TRUE(changed && other && note);

    stations.done.add({{2, kPracticeCourse}});
    ASSERT_TRUE(settle(*shown.window, [&] {
        QQuickItem *card = shownItem(view, QStringLiteral("station2"));
        return card && shownItem(card, QStringLiteral("doneMark"));
    }));
    // Items given up by the view may be deleted later, by an event. Sending those events now
    // empties the pointers of any card that was replaced, before they are compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownItem(view, QStringLiteral("station2")), changed.data());
    EXPECT_EQ(shownItem(view, QStringLiteral("station1")), other.data());
    EXPECT_EQ(shownItem(view, QStringLiteral("groupNote")), note.data());
}

TEST_F(PracticeStationsTest, TheTabIsUsedWithTheMouse)
{
    content.mainContent = threeStations();
    QQuickItem *view = showTab();
    ASSERT_TRUE(view);
    QQuickWindow &window = *shown.window;
    EXPECT_EQ(text(view, QStringLiteral("documentTitle")), QStringLiteral("Перечень станций"));

    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("station2"))));
    ASSERT_TRUE(settle(window, [&] { return router.openedStations == QList<int>{2}; }));
    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("officialDocument"))));
    ASSERT_TRUE(settle(window, [&] { return router.documents.size() == 1; }));
    EXPECT_EQ(router.documents[0], QStringLiteral("1 Перечень станций https://example.org/osce.pdf"));
    // The badge lies on the document card, so its click must stop there: the hint count goes up
    // and the documents stay at one.
    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("documentBadge"))));
    ASSERT_TRUE(settle(window, [&] { return router.officialHints == 1; }));
    EXPECT_EQ(router.documents.size(), 1) << "the badge does not open the document as well";

    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("allStationsTest"))));
    ASSERT_TRUE(settle(window, [&] { return router.quizOpenings == 1; }));
    const PracticeQuizState current = state.getCurrentState();
    const auto *running = std::get_if<PracticeQuizInProgressState>(&current);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->content->type, PracticeQuizType(PracticeQuizTypeAllStations{}));
    // Two questions from station 1 and one from station 2.
    EXPECT_EQ(running->content->questions.size(), 3);
}

TEST_F(PracticeStationsTest, TheTabIsUsedWithTheKeyboard)
{
    content.mainContent = threeStations();
    // The document keeps its title but has no address; the optional was given a value on the line
    // above, as this access needs.
    content.mainContent->osceDocument.url.clear();
    QQuickItem *view = showTab();
    ASSERT_TRUE(view);
    QQuickWindow &window = *shown.window;
    ASSERT_TRUE(tabTo(window, shownItem(view, QStringLiteral("officialDocument"))));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(tabTo(window, shownItem(view, QStringLiteral("station3"))));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(settle(window, [&] { return router.openedStations == QList<int>{3}; }));
    // Looked at last: the station has been opened by now, so an opening set off by the earlier
    // Return has had time to show.
    EXPECT_TRUE(router.documents.isEmpty()) << "a document without an address opens nothing";
}

TEST_F(PracticeStationsTest, TheTabShowsLongTitlesWhole)
{
    content.mainContent = threeStations();
    // Station 1 is done, so a card with the done mark is measured along with the long title.
    stations.done.add({{1, kPracticeCourse}});
    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        for (const bool dark : {false, true}) {
            QQuickItem *view = showTab(size, dark);
            ASSERT_TRUE(view);
            EXPECT_EQ(cutTexts(view), QString());
            shown.shoot(QStringLiteral("practice_tab"), size, dark);
        }
    }
}

TEST_F(PracticeStationsTest, ADownloadOffersTheFileOrSaysWhyItFailedEachTime)
{
    struct Case {
        const char *name;
        // A null pointer means that this step succeeds; each row lets one of the two fail.
        std::exception_ptr downloadError;
        std::exception_ptr shareError;
        QString message;
    };
    const Case cases[] = {
        {"offline", std::make_exception_ptr(NoInternetConnectionException()), nullptr,
         QStringLiteral("Нет подключения к интернету")},
        {"not on the server", std::make_exception_ptr(ResourceNotFoundException()), nullptr,
         QStringLiteral("Файл не найден")},
        {"any other failure", std::make_exception_ptr(std::runtime_error("500")), nullptr,
         QStringLiteral("Не удалось скачать файл")},
        // The file was written: the user learns where it lies.
        {"the file manager did not open", nullptr, std::make_exception_ptr(std::runtime_error("no file manager")),
         QStringLiteral("Файл сохранён: /documents/passport.pdf")},
    };
    content.mainContent = threeStations();
    QQuickItem *view = showTab();
    ASSERT_TRUE(view);
    QQuickWindow &window = *shown.window;
    QQuickItem *icon = shownItem(view, QStringLiteral("downloadIcon"));
    ASSERT_TRUE(clickCentre(window, icon));
    ASSERT_TRUE(settle(window, [&] { return sharer.shares.size() == 1; }));
    EXPECT_EQ(sharer.downloads[0].url, QStringLiteral("https://example.org/osce.pdf"));
    EXPECT_EQ(sharer.shares[0].subject, QStringLiteral("Перечень станций"));
    ASSERT_TRUE(sharer.shares[0].origin.has_value());
    // The origin is in window coordinates: a point 15 in from the icon's corner must lie within
    // it, which ties the share to the icon that was clicked.
    EXPECT_TRUE(sharer.shares[0].origin->contains(icon->mapToScene(QPointF(15, 15))));

    // The bar is not shown yet, so it is looked up among hidden items too.
    QQuickItem *snackBar = anyItem(view, QStringLiteral("snackBar"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sharer.downloadError = c.downloadError;
        sharer.shareError = c.shareError;
        // The same failure twice shows its message twice.
        for (int time = 0; time < 2; ++time) {
            // Hidden by hand, so the wait below can be ended by a new showing and not by the one
            // before.
            snackBar->setVisible(false);
            ASSERT_TRUE(clickCentre(window, icon));
            ASSERT_TRUE(settle(window, [&] { return snackBar->isVisible(); }));
            EXPECT_EQ(snackBar->property("text").toString(), c.message);
            // With the text emptied, an equal message next time is a change again.
            EXPECT_EQ(tab->shareError(), QString()) << "the message is cleared once shown";
        }
    }
    // One share succeeded and two failed in opening the file manager; the six failed downloads did
    // not get as far as sharing.
    EXPECT_EQ(sharer.shares.size(), 3);
    EXPECT_TRUE(router.documents.isEmpty()) << "the icon does not open the document as well";
}

// Station 5: a passport, a video, a product checklist, an official one, one without an id, and the test.
PracticeStationData fullStation()
{
    using Material = PracticeStationMaterialItem;
    // The cards are named by their place in the two lists: officialDocument0 and video1 from the
    // first, material0 to material3 from the second.
    return {5,
            QStringLiteral("Станция 1.5"),
            kLong,
            {PracticeStationDocument{QStringLiteral("Паспорт станции"), QStringLiteral("https://example.org/p.pdf")},
             PracticeStationVideo{QStringLiteral("Видео станции"), QStringLiteral("https://video.example.org/5")}},
            {Material{QStringLiteral("Чек-лист"), PracticeStationMaterialType::checklist,
                      PracticeMaterialSource::tavrimo, QStringLiteral("cpr basic/1")},
             Material{QStringLiteral("Официальный чек-лист"), PracticeStationMaterialType::checklist,
                      PracticeMaterialSource::official, QStringLiteral("official")},
             Material{QStringLiteral("Чек-лист без адреса"), PracticeStationMaterialType::checklist,
                      PracticeMaterialSource::tavrimo, QString()},
             Material{QStringLiteral("Тест по станции"), PracticeStationMaterialType::test,
                      PracticeMaterialSource::tavrimo, std::nullopt}}};
}

// A course of 100 stations, a long station page: the column starts below the large header, and the end of the list
// is still reached, by the wheel and by Tab, whole and clickable.
TEST_F(PracticeStationsTest, TheEndOfALongListIsReachedByTheWheelAndTheKeyboard)
{
    PracticeMainContent hundred = threeStations();
    hundred.items.clear();
    for (int id = 1; id <= 100; ++id)
        hundred.items.append(stationItem(id, QStringLiteral("%1 Станция номер %1").arg(id)));
    content.mainContent = hundred;
    PracticeStationData longStation = fullStation();
    // Twenty more cards after the four of fullStation make 24, so the last is material23.
    for (int i = 0; i < 20; ++i)
        longStation.materials.append(longStation.materials.first());
    content.stationData.insert(5, longStation);
    content.stations.insert(5, {singleChoice(51)});
    const QString lastMaterial = QStringLiteral("material%1").arg(longStation.materials.size() - 1);

    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        SCOPED_TRACE(size.width());
        for (const bool byKeyboard : {false, true}) {
            SCOPED_TRACE(byKeyboard ? "keyboard" : "wheel");
            // The router lasts through the four passes, and each waits for exactly one opening.
            router.quizOpenings = 0;
            // The wheel in the light theme, the keyboard in the dark one.
            const bool dark = byKeyboard;
            QQuickItem *view = showTab(size, dark);
            ASSERT_TRUE(view);
            QQuickWindow &window = *shown.window;
            QQuickItem *allStations = shownItem(view, QStringLiteral("allStationsTest"));
            if (byKeyboard) {
                // A hundred station cards come before the button, so the walk is given more than a
                // hundred steps.
                ASSERT_TRUE(tabTo(window, allStations, 120));
                ASSERT_TRUE(settle(window));
                EXPECT_TRUE(wholeInSight(allStations));
                shown.shoot(QStringLiteral("practice_tab_end"), size, dark);
                QTest::keyClick(&window, Qt::Key_Return);
            } else {
                ASSERT_TRUE(wheelToTheEnd(window, allStations));
                EXPECT_TRUE(wholeInSight(allStations));
                shown.shoot(QStringLiteral("practice_tab_end"), size, dark);
                ASSERT_TRUE(clickCentre(window, allStations));
            }
            EXPECT_TRUE(settle(window, [&] { return router.quizOpenings == 1; }));

            // The tab page is gone after this; the item pointers taken from it must not be used
            // any more.
            view = showStation(5, size, dark);
            ASSERT_TRUE(view);
            QQuickWindow &stationWindow = *shown.window;
            QQuickItem *last = shownItem(view, lastMaterial);
            ASSERT_TRUE(last);
            if (byKeyboard)
                ASSERT_TRUE(tabTo(stationWindow, last));
            else
                ASSERT_TRUE(wheelToTheEnd(stationWindow, last));
            ASSERT_TRUE(settle(stationWindow));
            EXPECT_TRUE(wholeInSight(last));
            shown.shoot(QStringLiteral("practice_station_end"), size, dark);
        }
    }
}

TEST_F(PracticeStationsTest, TheStationPageOpensWhatItsCardsName)
{
    content.stationData.insert(5, fullStation());
    // The test card at the end starts a quiz over station 5, and this is its question.
    content.stations.insert(5, {singleChoice(51)});
    QQuickItem *view = showStation(5);
    ASSERT_TRUE(view);
    QQuickWindow &window = *shown.window;
    EXPECT_EQ(text(view, QStringLiteral("stationHeading")), QStringLiteral("Станция \"") + kLong + u'"');

    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("officialDocument0"))));
    ASSERT_TRUE(settle(window, [&] { return router.documents.size() == 1; }));
    EXPECT_EQ(router.documents[0], QStringLiteral("0 Паспорт станции https://example.org/p.pdf"));

    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("downloadIcon"))));
    ASSERT_TRUE(settle(window, [&] { return sharer.shares.size() == 1; }));
    EXPECT_EQ(sharer.downloads[0].title, QStringLiteral("Паспорт станции"));

    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("material0"))));
    ASSERT_TRUE(settle(window, [&] { return router.articles.size() == 1; }));
    // The id is one path segment: in cpr basic/1 the space becomes %20 and the slash %2F, since a
    // bare slash would split the path.
    EXPECT_EQ(router.articles[0],
              QStringLiteral("Чек-лист https://articles.example.org/articles/cpr%20basic%2F1?webview=1"));
    // An official checklist and one without an id open nothing.
    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("material1"))));
    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("material2"))));
    // There is no event to wait for, so the page is left to settle before the count is found
    // unchanged.
    ASSERT_TRUE(settle(window));
    EXPECT_EQ(router.articles.size(), 1);

    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("preparationInfo"))));
    ASSERT_TRUE(settle(window, [&] { return router.preparationHints == 1; }));

    // material3 is the test and not a checklist: it starts a quiz and has no id of its own to
    // open.
    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("material3"))));
    ASSERT_TRUE(settle(window, [&] { return router.quizOpenings == 1; }));
    const PracticeQuizState current = state.getCurrentState();
    const auto *running = std::get_if<PracticeQuizInProgressState>(&current);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->content->type, PracticeQuizType(PracticeQuizTypeStation{5}));
}

// Works on the cubit without a page. An address is judged before the question is put: an empty or
// unparsable one asks nothing, even though the answer would be yes.
TEST_F(PracticeStationsTest, AVideoOpensOutsideOnlyAfterAYes)
{
    struct Case {
        const char *name;
        QString url;
        bool confirm;
        int questions;
        bool opens;
    };
    const Case cases[] = {
        {"confirmed", QStringLiteral("https://video.example.org/5"), true, 1, true},
        {"declined", QStringLiteral("https://video.example.org/5"), false, 1, false},
        {"empty address", QString(), true, 0, false},
        {"unparsable address", QStringLiteral("not an address"), true, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PracticeStationData data = fullStation();
        // Index 1 is the video of fullStation; the same index is read back below, where std::get
        // would throw if it held a document.
        data.officialMaterials[1] = PracticeStationVideo{QStringLiteral("Видео"), c.url};
        content.stationData.insert(5, data);
        router.linkQuestions = 0;
        router.confirmLink = c.confirm;
        links.opened.clear();
        PracticeStationCubit cubit(stationServices(), 5);
        // Here no window is to be settled, so the event loop is run until the station has been
        // loaded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return cubit.state().data.id == 5; }));
        await(cubit.onVideoTap(std::get<PracticeStationVideo>(data.officialMaterials[1])));
        EXPECT_EQ(router.linkQuestions, c.questions);
        EXPECT_EQ(links.opened, c.opens ? QStringList{c.url} : QStringList{});
    }
}

// Every card of the tab and of a station page, reached by Tab, shows its focus outline whole: the cards are as wide as
// the scrolling column, which clips what lies beyond it.
TEST_F(PracticeStationsTest, EveryCardShowsItsFocusOutlineWhole)
{
    content.mainContent = threeStations();
    content.stationData.insert(5, fullStation());
    const struct {
        const char *page;
        // Cards that open something; material1 and material2, which open nothing, are left out.
        QStringList cards;
    } pages[] = {{"tab", {"officialDocument", "station1", "station2", "station3"}},
                 {"station", {"officialDocument0", "video1", "material0", "material3"}}};
    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        for (const bool dark : {false, true}) {
            for (const auto &page : pages) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(page.page).arg(size.width()).arg(dark).toStdString());
                // Compared as a string_view, since == between two char pointers would compare
                // addresses.
                QQuickItem *view =
                    page.page == std::string_view("tab") ? showTab(size, dark) : showStation(5, size, dark);
                ASSERT_TRUE(view);
                QQuickWindow &window = *shown.window;
                for (const QString &card : page.cards) {
                    ASSERT_TRUE(tabTo(window, shownItem(view, card))) << card.toStdString();
                    // The column scrolls to the focused card; the outline is looked at when it has
                    // come to rest.
                    ASSERT_TRUE(settle(window));
                    EXPECT_TRUE(showsFocusOutlineClearly(window)) << card.toStdString();
                }
                // Back to the first card, so the picture shows the top of the page with an outline
                // on it.
                ASSERT_TRUE(tabTo(window, shownItem(view, page.cards.first())));
                shown.shoot(QStringLiteral("practice_%1_focused").arg(QLatin1StringView(page.page)), size, dark);
            }
        }
    }
}

TEST_F(PracticeStationsTest, TheStationPageIsUsedWithTheKeyboardAndShowsLongTextsWhole)
{
    content.stationData.insert(5, fullStation());
    QQuickItem *view = showStation(5);
    ASSERT_TRUE(view);
    QQuickWindow &window = *shown.window;
    ASSERT_TRUE(tabTo(window, shownItem(view, QStringLiteral("material0"))));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settle(window, [&] { return router.articles.size() == 1; }));

    // A station without study materials has no heading for them.
    PracticeStationData bare = fullStation();
    // A new id as well as empty materials: showStation waits for the id, and station 5 is needed
    // again unchanged below.
    bare.id = 6;
    bare.materials.clear();
    content.stationData.insert(6, bare);
    view = showStation(6);
    ASSERT_TRUE(view);
    EXPECT_FALSE(shownItem(view, QStringLiteral("preparationHeading")));

    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        for (const bool dark : {false, true}) {
            view = showStation(5, size, dark);
            ASSERT_TRUE(view);
            EXPECT_EQ(cutTexts(view), QString());
            shown.shoot(QStringLiteral("practice_station"), size, dark);
        }
    }
}

} // namespace
