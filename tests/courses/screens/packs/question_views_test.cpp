#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/startup/app_route_tables.h"
#include "common/async/run_detached.h"
#include "components/theme/app_theme.h"
#include "courses/screens/favorites/favorites_cubit.h"
#include "courses/screens/packs/learn_questions_cubit.h"
#include "courses/screens/search/search_questions_cubit.h"
#include "courses/screens/search/search_questions_loader.h"
#include "engine/lifecycle.h"
#include "question_screens_fakes.h"
#include "support/case_name.h"
#include "support/fake_crash_reporter.h"
#include "support/navigator_view.h"
#include "support/qml_fixture.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"
#include "support/virtual_timer_source.h"

#include <QQuickAsyncImageProvider>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace packs_testing {
namespace {

using namespace std::chrono_literals;
using tavrimo::testing::QmlFixture;

const QuestionsPackId kViewBlock{1, kCourse, false};
const QuestionsPackId kViewTheme{2, kCourse, true};
const QuestionsPackId kMissingPack{9, kCourse, false};
const QuestionsPackId kLongBlock{3, kCourse, false};
// The picture of question 1.
const QString kPicture = QStringLiteral("qrc:/assets/images/illustration_hooray.svg");
const QString kLongTheme = QStringLiteral("Неотложные состояния в кардиологии, реанимация и интенсивная терапия при "
                                          "острой сердечной недостаточности и кардиогенном шоке");

// Long clinical texts; every third question speaks of heart failure, question 5 only in an answer.
QList<Question> longQuestions(int count)
{
    QList<Question> questions;
    for (int id = 1; id <= count; ++id) {
        const QString subject = id % 3 == 0 ? QStringLiteral("хронической сердечной недостаточностью")
                                            : QStringLiteral("артериальной гипертензией и сахарным диабетом");
        const QString text = QStringLiteral("Пациент %1 лет с длительным анамнезом заболевания, страдающий %2, "
                                            "поступил в приёмное отделение с жалобами на одышку, слабость и отёки "
                                            "нижних конечностей. Какова первоочередная тактика врача?")
                                 .arg(40 + id)
                                 .arg(subject);
        const QString last = id == 5 ? QStringLiteral("Эхокардиография для оценки сердечной функции")
                                     : QStringLiteral("Наблюдение в динамике без дополнительного обследования");
        questions.append(
            Question(QuestionId{id, kCourse}, id, text,
                     {Answer(1,
                             QStringLiteral("Немедленная госпитализация в отделение реанимации и интенсивной терапии с "
                                            "мониторированием жизненно важных функций"),
                             true),
                      Answer(2, QStringLiteral("Амбулаторное лечение под наблюдением участкового терапевта"), false),
                      Answer(3, last, false)},
                     id == 1 ? std::optional(kPicture) : std::nullopt));
    }
    return questions;
}

struct Layout {
    const char *name;
    QSize size;
    bool dark;
};

// The block page, the searches and the favourites as the application shows them: under the real
// navigator and route table, their holders over the in-memory fakes, the navigation recorded.
class QuestionViewsTest : public QmlFixture, public ::testing::WithParamInterface<Layout> {
protected:
    QuestionViewsTest()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        previousHandler = qInstallMessageHandler(recordViewWarning);
        const QList<Question> all = longQuestions(30);
        questions.setCourse(kCourse, all);
        questions.addPack(kViewBlock, all.mid(0, 12));
        questions.addPack(kViewTheme, all.mid(12, 6), kLongTheme);
        questions.addPack(kLongBlock, longQuestions(100));
        registerPages();

        const AppTheme theme = AppThemeBuilder::build(GetParam().dark, large());
        themeAccessor()->setTheme(theme);
        // The application's root view paints the page colour under every route.
        window.setColor(theme.colors.background.page);
        view = testing_support::showNavigatorView(engine, router, window, GetParam().size);
    }

    ~QuestionViewsTest() override
    {
        view.reset();
        qInstallMessageHandler(previousHandler);
        EXPECT_TRUE(viewWarnings().isEmpty()) << viewWarnings().join('\n').toStdString();
        viewWarnings().clear();
    }

    // Warnings of the application's QML (a failed binding or anchor) fail the test.
    static QStringList &viewWarnings()
    {
        static QStringList warnings;
        return warnings;
    }
    static void recordViewWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("qrc:/Tavrimo/")))
            viewWarnings().append(message);
        previousHandler(type, context, message);
    }
    static inline QtMessageHandler previousHandler = nullptr;

    void registerPages()
    {
        pages.registerPage("/", [this](const QVariant &, Route &route) { return home(route); });
        pages.registerPage("/learn_questions", [this](const QVariant &arguments, Route &route) {
            auto *cubit = new LearnQuestionsCubit(
                arguments.value<LearnQuestionsInput>(),
                {questions, progress.favorites, progress.mistakes, progress.packs, progress.changeFavorite, navigation},
                &route);
            runDetached(cubit->load(), QStringLiteral("block page"));
            return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/packs/LearnQuestionsPage.qml")),
                        {{"cubit", holderProperty(cubit)}}};
        });
        pages.registerPage("/search_questions", [this](const QVariant &, Route &route) {
            return searchPage(std::make_unique<AllSearchQuestionsLoader>(questions), route);
        });
        pages.registerPage("/pack_search_questions", [this](const QVariant &arguments, Route &route) {
            return searchPage(
                std::make_unique<QuestionPackSearchQuestionsLoader>(arguments.value<QuestionsPackId>(), questions),
                route);
        });
    }

    // The favourites tab's view for the layout, as the first route.
    Page favoritesPage(Route &route)
    {
        const FavoritesServices services{{questions, progress.favorites, progress.mistakes},
                                         progress.changeFavorite,
                                         navigation,
                                         cacheLoaded.stream()};
        if (large()) {
            favoritesLarge = new FavoritesLargeCubit(kCourse, services, &route);
            return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/favorites/FavoritesPageLarge.qml")),
                        {{"cubit", holderProperty(favoritesLarge)}}};
        }
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/favorites/FavoritesPageMobile.qml")),
                    {{"cubit", holderProperty(new FavoritesCubit(kCourse, services, &route))}}};
    }

    Page searchPage(std::unique_ptr<SearchQuestionsLoader> loader, Route &route)
    {
        auto *cubit = new SearchQuestionsCubit(
            std::move(loader), kCourse,
            {progress.favorites, progress.mistakes, progress.changeFavorite, clock, navigation}, &route);
        runDetached(cubit->load(), QStringLiteral("question search"));
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/search/SearchQuestionsPage.qml")),
                    {{"cubit", holderProperty(cubit)}}};
    }

    bool large() const { return GetParam().size.width() >= 800; }

    void start()
    {
        router.openInitialRoute();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(settledOn("/"));
    }

    void open(const QString &route, QVariant arguments = {})
    {
        if (router.navigator()->stack().empty())
            start();
        pushes.push_back(router.push(route, std::move(arguments)));
        ASSERT_TRUE(settledOn(route));
    }

    // Waits until the top route is `name`, the routes that left are gone and nothing moves.
    [[nodiscard]] bool settledOn(const QString &name)
    {
        tavrimo::Navigator &navigator = *router.navigator();
        return testing_support::settleRoutes(window, navigator,
                                             [&] { return navigator.top() && navigator.top()->name() == name; });
    }

    // Waits until the list shows `count` cards and nothing moves.
    [[nodiscard]] bool showsCards(int count)
    {
        return testing_support::settle(window, [&] { return shownCards() == count; });
    }

    void shoot(const QString &name)
    {
        EXPECT_TRUE(testing_support::settleRoutes(window, *router.navigator())) << name.toStdString();
        testing_support::saveScreenshot(window.grabWindow(), QStringLiteral("%1_%2").arg(name, GetParam().name));
    }

    QQuickItem *find(const QString &name) { return testing_support::shownItem(view.get(), name); }
    QQuickItem *find(const QString &name, const QString &inside)
    {
        QQuickItem *outer = find(inside);
        return outer ? testing_support::shownItem(outer, name) : nullptr;
    }

    // Types the text into the focused field, one character at a time.
    void type(const QString &text)
    {
        for (const QChar character : text) {
            for (const QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(kind, 0, Qt::NoModifier, QString(character));
                QCoreApplication::sendEvent(&window, &event);
            }
        }
    }

    // Presses the key and lets the window come to rest: what the key changed has been drawn.
    void press(Qt::Key key)
    {
        QTest::keyClick(&window, key);
        ASSERT_TRUE(testing_support::settle(window));
    }

    // The question search over every question, the last ("Пациент 70 лет") with a picture that comes `delay` after it
    // is asked for; its list of cards, every question shown, and the keyboard in its field.
    void openSearchWithALatePicture(std::chrono::milliseconds delay, QQuickItem *&list);

    // Clicks the picture of the first card.
    void clickPicture()
    {
        QQuickItem *picture = find("questionImage", "question_0");
        ASSERT_TRUE(picture);
        ASSERT_TRUE(testing_support::clickCentre(window, picture));
    }

    int shownCards() { return find("questionsList") ? find("questionsList")->property("count").toInt() : -1; }

    QStringList routeNames()
    {
        QStringList names;
        for (const Route *route : router.navigator()->stack())
            names << route->name();
        return names;
    }

    void setFavorites(QSet<QuestionId> favorites, QSet<QuestionId> learned = {})
    {
        progress.favorites.learnedIds.add(learned);
        progress.favorites.favoriteIds.add(favorites);
    }

    FakeQuestionsRepository questions;
    Progress progress;
    RecordingNavigation navigation;
    VirtualTimerSource clock;
    ValueSubject<std::monostate> cacheLoaded;
    FavoritesLargeCubit *favoritesLarge = nullptr;
    // The first route: blank under the pages the tests push.
    std::function<Page(Route &)> home = [](Route &) { return Page{}; };

    PageFactoryRegistry pages;
    RouteGenerator routes{pages, appRouteTables()};
    FakeCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    AppRouter router{routes, pages, crashReporter, lifecycle};
    std::vector<QCoro::Task<QVariant>> pushes;

    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

TEST_P(QuestionViewsTest, TheBlockPageWaitsForItsPackThenShowsItsStatisticsAndCards)
{
    open("/learn_questions", QVariant::fromValue(LearnQuestionsInput{kCourse, kMissingPack}));
    EXPECT_TRUE(find("loading"));
    EXPECT_FALSE(find("questionsList"));
    press(Qt::Key_Escape);
    EXPECT_EQ(routeNames(), QStringList{"/"});

    progress.packs.bestResults.insert(kViewTheme, 85);
    progress.favorites.favoriteIds.add(ids({13, 15, 29}));
    progress.mistakes.mistakeIds.add(ids({15, 16}));
    open("/learn_questions", QVariant::fromValue(LearnQuestionsInput{kCourse, kViewTheme}));
    EXPECT_FALSE(find("loading"));
    EXPECT_EQ(shownCards(), 6);
    EXPECT_EQ(find("favoritesLine")->property("label").toString(), "В избранном: 2 вопросов");
    EXPECT_EQ(find("mistakesLine")->property("label").toString(), "Ошибки в блоке: 2 вопросов");
    EXPECT_TRUE(find("trainingButton") && find("shortExamButton"));
    EXPECT_FALSE(find("filteredQuizButton"));
    shoot("block_theme");

    // Tab reaches the search and a card's star; the star writes the favourite.
    ASSERT_TRUE(testing_support::tabTo(window, find("searchButton")));
    press(Qt::Key_Return);
    EXPECT_EQ(navigation.searches, QList<QuestionsPackId>{kViewTheme});
    ASSERT_TRUE(testing_support::tabTo(window, find("favoriteButton", "question_1")));
    press(Qt::Key_Space);
    EXPECT_TRUE(progress.favorites.favoriteIds.value()->contains(questionId(14)));
    EXPECT_EQ(find("favoritesLine")->property("label").toString(), "В избранном: 3 вопросов");
    press(Qt::Key_Escape);
    EXPECT_EQ(routeNames(), QStringList{"/"});
}

struct QuizButtonCase {
    const char *name;
    bool onlyFavorites;
    bool onlyMistakes;
    const char *button;
    QString title;
    QuizType quiz;
    int cards;
};

TEST_P(QuestionViewsTest, EveryButtonOfTheBlockPageStartsItsQuizByKeyboard)
{
    progress.favorites.favoriteIds.add(ids({2, 5}));
    progress.mistakes.mistakeIds.add(ids({5, 7, 8}));
    open("/learn_questions", QVariant::fromValue(LearnQuestionsInput{kCourse, kViewBlock}));
    const QString shortExam = large() ? "Зачёт" : "Зачет";
    const QuizButtonCase cases[] = {
        {"training", false, false, "trainingButton", "Тренировка", QuizTypeTraining{kViewBlock}, 12},
        {"shortExam", false, false, "shortExamButton", shortExam, QuizTypeShortExam{kViewBlock}, 12},
        {"favorites", true, false, "filteredQuizButton", "Решать избранное", QuizTypeFavoritesInPack{kViewBlock}, 2},
        {"mistakes", false, true, "filteredQuizButton", "Решать ошибки", QuizTypeMistakesInPack{kViewBlock}, 3},
        // A favourite or a mistake (question 5 is both).
        {"both", true, true, "filteredQuizButton", "Решать избранное и ошибки",
         QuizTypeFavoritesAndMistakesInPack{kViewBlock}, 4},
    };
    for (const QuizButtonCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each switch is flipped by keyboard until it shows what the case needs.
        for (const auto &[line, wanted] :
             {std::pair{"favoritesLine", c.onlyFavorites}, std::pair{"mistakesLine", c.onlyMistakes}}) {
            if (find(line)->property("isOn").toBool() == wanted)
                continue;
            ASSERT_TRUE(testing_support::tabTo(window, find(line)));
            press(Qt::Key_Space);
            EXPECT_EQ(find(line)->property("isOn").toBool(), wanted);
        }
        EXPECT_EQ(shownCards(), c.cards);
        QQuickItem *button = find(c.button);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->property("title").toString(), c.title);
        ASSERT_TRUE(testing_support::tabTo(window, button));
        press(Qt::Key_Return);
        ASSERT_FALSE(navigation.quizzes.isEmpty());
        EXPECT_EQ(navigation.quizzes.last(), c.quiz);
        if (c.onlyFavorites && c.onlyMistakes)
            shoot("block_filtered");
    }
    EXPECT_EQ(navigation.quizzes.size(), 5);
}

// The page's switches and quiz buttons come before the star of every question in the Tab order.
TEST_P(QuestionViewsTest, ALongBlocksQuizButtonsAreAFewTabsAway)
{
    open("/learn_questions", QVariant::fromValue(LearnQuestionsInput{kCourse, kLongBlock}));
    ASSERT_EQ(shownCards(), 100);
    ASSERT_TRUE(testing_support::tabTo(window, find("trainingButton"), 6));
    press(Qt::Key_Return);
    ASSERT_EQ(navigation.quizzes.size(), 1);
    EXPECT_EQ(navigation.quizzes.last(), QuizType(QuizTypeTraining{kLongBlock}));
    EXPECT_TRUE(testing_support::tabTo(window, find("shortExamButton"), 1));
}

TEST_P(QuestionViewsTest, TheSearchListsEveryQuestionThenWhatTheTypedTextFinds)
{
    progress.favorites.favoriteIds.add(ids({3}));
    progress.mistakes.mistakeIds.add(ids({6}));
    open("/search_questions", QVariant::fromValue(kCourse));
    // Nothing until the first (debounced) query has run.
    EXPECT_FALSE(find("questionsList"));
    clock.advance(300ms);
    ASSERT_TRUE(showsCards(30)) << shownCards();

    // The field has the keyboard at once.
    QQuickItem *field = find("searchField");
    ASSERT_TRUE(field);
    EXPECT_TRUE(testing_support::focusIsIn(window, field));
    type(QStringLiteral("СЕРДЕЧН"));
    clock.advance(300ms);
    // Questions 3, 6, … 30 by their text, and 5 by an answer only.
    ASSERT_TRUE(showsCards(11)) << shownCards();
    shoot("search_found");

    type(QStringLiteral("ость ёж"));
    clock.advance(300ms);
    ASSERT_TRUE(showsCards(0)) << shownCards();
    shoot("search_nothing");

    // Escape in the field with text clears the search and leaves the field; then it leaves the page.
    press(Qt::Key_Escape);
    EXPECT_EQ(field->property("text").toString(), "");
    EXPECT_FALSE(testing_support::focusIsIn(window, field));
    clock.advance(300ms);
    ASSERT_TRUE(showsCards(30)) << shownCards();
    EXPECT_EQ(routeNames(), (QStringList{"/", "/search_questions"}));

    ASSERT_TRUE(testing_support::tabTo(window, find("favoriteButton", "question_0")));
    press(Qt::Key_Space);
    EXPECT_EQ(*progress.favorites.favoriteIds.value(), ids({1, 3}));
    press(Qt::Key_Escape);
    ASSERT_TRUE(settledOn("/"));

    // In the empty field, the first Escape leaves the page.
    open("/search_questions", QVariant::fromValue(kCourse));
    ASSERT_TRUE(testing_support::focusIsIn(window, find("searchField")));
    press(Qt::Key_Escape);
    EXPECT_TRUE(settledOn("/"));
}

// A new search shows its cards in the cards already on screen rather than making them again, and from the
// start of the list however far the last one was scrolled.
TEST_P(QuestionViewsTest, ANewSearchShowsItsCardsInTheShownOnesFromTheStart)
{
    open("/search_questions", QVariant::fromValue(kCourse));
    clock.advance(300ms);
    ASSERT_TRUE(showsCards(30)) << shownCards();
    QQuickItem *list = find("questionsList");
    const qreal start = list->property("contentY").toReal();
    const QPointer<QQuickItem> first = find("question_0");
    ASSERT_TRUE(first);
    const auto heading = [&] { return find("heading", "question_0")->property("text").toString(); };
    ASSERT_TRUE(heading().contains(QStringLiteral("Пациент 41 лет")));

    QQuickItem *field = find("searchField");
    ASSERT_TRUE(testing_support::tabTo(window, field));
    type(QStringLiteral("сердечн"));
    clock.advance(300ms);
    ASSERT_TRUE(showsCards(11)) << shownCards();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(find("question_0"), first.data()) << "the shown card was made again";
    EXPECT_TRUE(heading().contains(QStringLiteral("Пациент 43 лет"))) << heading().toStdString();

    for (int notch = 0; notch < 5; ++notch)
        ASSERT_TRUE(testing_support::turnWheel(window, list, false));
    ASSERT_GT(list->property("contentY").toReal(), start);
    // "сердечной н": question 5 goes, its answer speaks of the heart's function.
    type(QStringLiteral("ой н"));
    clock.advance(300ms);
    ASSERT_TRUE(showsCards(10)) << shownCards();
    EXPECT_EQ(list->property("contentY").toReal(), start);
    EXPECT_TRUE(heading().contains(QStringLiteral("Пациент 43 лет"))) << heading().toStdString();
}

// A picture that comes a while after it is asked for, as a large one being fetched or decoded does.
class LatePictures : public QQuickAsyncImageProvider {
public:
    explicit LatePictures(std::chrono::milliseconds delay) : m_delay(delay) {}

    QQuickImageResponse *requestImageResponse(const QString &, const QSize &) override
    {
        // Made on the pictures' loading thread, where its timer then runs.
        auto *response = new Response;
        QTimer::singleShot(m_delay, response, [response] {
            response->picture = QImage(64, 48, QImage::Format_RGB32);
            response->picture.fill(Qt::darkCyan);
            emit response->finished();
        });
        return response;
    }

private:
    struct Response : QQuickImageResponse {
        QQuickTextureFactory *textureFactory() const override
        {
            return QQuickTextureFactory::textureFactoryForImage(picture);
        }
        QImage picture;
    };
    std::chrono::milliseconds m_delay;
};

constexpr int kImageLoading = 2; // Image.Loading
constexpr int kImageReady = 1; // Image.Ready

// The search's questions, the last (question 30, "Пациент 70 лет") with its picture at `address`.
QList<Question> withLastPictureAt(const QString &address)
{
    QList<Question> all = longQuestions(30);
    const Question &last = all.last();
    all.last() = Question(last.id(), last.number(), last.text(), last.answers(), address);
    return all;
}

void QuestionViewsTest::openSearchWithALatePicture(std::chrono::milliseconds delay, QQuickItem *&list)
{
    engine.addImageProvider(QStringLiteral("late"), new LatePictures(delay));
    questions.setCourse(kCourse, withLastPictureAt(QStringLiteral("image://late/30")));
    open("/search_questions", QVariant::fromValue(kCourse));
    clock.advance(300ms);
    ASSERT_TRUE(showsCards(30)) << shownCards();
    list = find("questionsList");
    if (large())
        ASSERT_TRUE(testing_support::tabTo(window, find("searchField")));
}

// A keystroke whose result has a picture shows the card once, with its picture: the first frame that shows
// the result draws the picture and lays the card out as it stays.
TEST_P(QuestionViewsTest, ASearchResultShowsWithItsPictureInOneStep)
{
    QQuickItem *list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSearchWithALatePicture(100ms, list));

    struct Frame {
        bool shown;
        int pictureStatus;
        QRectF card;
    };
    std::vector<Frame> frames;
    // What a frame is about to draw, once its items are polished.
    const auto look = [&] {
        QQuickItem *card = list->property("count").toInt() == 1 ? find("question_0") : nullptr;
        QQuickItem *picture = card ? find("picture", "question_0") : nullptr;
        if (!picture)
            return Frame{false, -1, {}};
        const bool shown = list->isVisible() && list->opacity() > 0;
        return Frame{shown, picture->property("status").toInt(), card->mapRectToScene(card->boundingRect())};
    };
    const QMetaObject::Connection watching = QObject::connect(
        &window, &QQuickWindow::afterAnimating, &window, [&] { frames.push_back(look()); }, Qt::DirectConnection);
    type(QStringLiteral("Пациент 70 лет"));
    clock.advance(300ms);
    ASSERT_TRUE(testing_support::settle(window, [&] { return look().pictureStatus == kImageReady; }));
    QObject::disconnect(watching);

    const Frame settled = look();
    ASSERT_TRUE(settled.shown);
    const auto first = std::find_if(frames.begin(), frames.end(), [](const Frame &frame) { return frame.shown; });
    ASSERT_NE(first, frames.end());
    EXPECT_EQ(first->pictureStatus, kImageReady) << "the result showed before its picture";
    EXPECT_EQ(first->card, settled.card) << "the result's layout changed once shown";
}

// A picture slow to come holds its result back for a moment only, and a card not yet shown takes no click.
TEST_P(QuestionViewsTest, ASlowPictureHoldsTheResultBackBrieflyAndItsHiddenCardTakesNoClick)
{
    QQuickItem *list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSearchWithALatePicture(1500ms, list));

    type(QStringLiteral("Пациент 70 лет"));
    clock.advance(300ms);
    // The result's card is made and placed while its picture is on its way; a click lands on its star at once.
    QQuickItem *star = nullptr;
    const bool placed = QTest::qWaitFor(
        [&] {
            QQuickItem *card =
                list->property("count").toInt() == 1 ? testing_support::anyItem(list, "question_0") : nullptr;
            star = card ? testing_support::anyItem(card, "favoriteButton") : nullptr;
            return star && star->width() > 0;
        },
        250);
    ASSERT_TRUE(placed) << "the result's card was not placed";
    const bool hidden = list->opacity() == 0;
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      star->mapToScene(QPointF(star->width() / 2, star->height() / 2)).toPoint());
    ASSERT_TRUE(hidden) << "the result showed before its slow picture";
    EXPECT_FALSE(progress.favorites.favoriteIds.value()->contains(questionId(30))) << "an unseen card took the click";

    // Shown when its wait ends, the picture still coming, and its star now takes the click.
    QQuickItem *picture = testing_support::anyItem(list, "picture");
    ASSERT_TRUE(picture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->opacity() > 0; }, 1000)) << "the result waits for its picture";
    EXPECT_EQ(picture->property("status").toInt(), kImageLoading);
    ASSERT_TRUE(testing_support::clickCentre(window, star));
    EXPECT_TRUE(progress.favorites.favoriteIds.value()->contains(questionId(30)));
    ASSERT_TRUE(testing_support::settle(window, [&] { return picture->property("status").toInt() == kImageReady; }));
}

TEST_P(QuestionViewsTest, TheCloseButtonClearsTheSearchAndThePackSearchKeepsToItsPack)
{
    open("/pack_search_questions", QVariant::fromValue(kViewBlock));
    clock.advance(300ms);
    ASSERT_TRUE(showsCards(12)) << shownCards();
    QQuickItem *field = find("searchField");
    ASSERT_TRUE(testing_support::tabTo(window, field));
    type(QStringLiteral("сердечн"));
    clock.advance(300ms);
    // Questions 3, 6, 9, 12 by their text, and 5 by an answer.
    ASSERT_TRUE(showsCards(5)) << shownCards();
    shoot("pack_search");

    ASSERT_TRUE(testing_support::tabTo(window, find(large() ? "clearSearch" : "closeSearch")));
    press(Qt::Key_Return);
    EXPECT_EQ(field->property("text").toString(), "");
    clock.advance(300ms);
    ASSERT_TRUE(showsCards(12)) << shownCards();
    EXPECT_EQ(routeNames(), (QStringList{"/", "/pack_search_questions"}));
}

TEST_P(QuestionViewsTest, FavouritesShowThePlaceholderThenTheCardsAndStartTheirQuiz)
{
    home = [this](Route &route) { return favoritesPage(route); };
    start();
    cacheLoaded.add({});
    ASSERT_TRUE(testing_support::settle(window, [&] { return find("emptyText"); }));
    EXPECT_TRUE(testing_support::settle(window, [&] {
        return testing_support::showsPicturesAt(find("emptyIllustration"), {150, 150});
    }));
    EXPECT_FALSE(find("sidebar"));
    shoot("favorites_empty");

    setFavorites(ids({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), ids({2, 3, 4}));
    progress.mistakes.mistakeIds.add(ids({2}));
    ASSERT_TRUE(showsCards(12)) << shownCards();
    EXPECT_FALSE(find("emptyText"));
    shoot("favorites");
    clickPicture();
    EXPECT_EQ(navigation.images, QStringList{kPicture});

    // The star removes the question from the favourites; the list follows.
    ASSERT_TRUE(testing_support::tabTo(window, find("favoriteButton", "question_0")));
    press(Qt::Key_Space);
    EXPECT_FALSE(progress.favorites.favoriteIds.value()->contains(questionId(1)));
    EXPECT_EQ(shownCards(), 11);

    if (!large()) {
        ASSERT_TRUE(testing_support::tabTo(window, find("startButton")));
        press(Qt::Key_Return);
        EXPECT_EQ(navigation.quizzes, (QList<QuizType>{QuizTypeFavorites{std::nullopt, false}}));
        return;
    }
    // 11 favourites, 3 learned: shortcuts 5, 8 (the not-learned) and 11.
    EXPECT_EQ(favoritesLarge->countShortcuts(), (QVariantList{5, 8, 11}));
    QQuickItem *start = find("startButton");
    EXPECT_FALSE(start->property("enabled").toBool());
    ASSERT_TRUE(testing_support::tabTo(window, find("shortcut_8")));
    press(Qt::Key_Return);
    EXPECT_EQ(find("countField")->property("text").toString(), "8");
    EXPECT_TRUE(start->property("enabled").toBool());
    ASSERT_TRUE(testing_support::tabTo(window, find("onlyNotLearned")));
    press(Qt::Key_Space);
    EXPECT_TRUE(favoritesLarge->onlyNotLearned());
    shoot("favorites_chosen");
    ASSERT_TRUE(testing_support::tabTo(window, start));
    press(Qt::Key_Return);
    EXPECT_EQ(navigation.quizzes, (QList<QuizType>{QuizTypeFavorites{8, true}}));

    // More than there are favourites keeps "Решать" disabled; the field reached by Tab gives its count up to the
    // typing.
    ASSERT_TRUE(testing_support::tabTo(window, find("countField")));
    type(QStringLiteral("12"));
    ASSERT_TRUE(testing_support::settle(window, [&] { return favoritesLarge->countInput() == "12"; }));

    EXPECT_FALSE(start->property("enabled").toBool());
    // Return in the field starts as "Решать" would, and not while the count is refused.
    press(Qt::Key_Return);
    EXPECT_EQ(navigation.quizzes.size(), 1);
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("5"));
    ASSERT_TRUE(testing_support::settle(window, [&] { return start->property("enabled").toBool(); }));
    press(Qt::Key_Return);
    EXPECT_EQ(navigation.quizzes.last(), QuizType(QuizTypeFavorites{5, true}));
}

// Stars taken off by keys take their cards away: the keyboard goes on to the star of the next card, and of the one
// before at the end, its ring in sight.
TEST_P(QuestionViewsTest, FavouritesKeepTheKeyboardAsTheirCardsGo)
{
    home = [this](Route &route) { return favoritesPage(route); };
    start();
    cacheLoaded.add({});
    setFavorites(ids({1, 2, 3}));
    ASSERT_TRUE(showsCards(3)) << shownCards();
    ASSERT_TRUE(testing_support::tabTo(window, find("favoriteButton", "question_1")));
    for (const auto &[removed, keeps] : {std::pair{2, "question_1"}, std::pair{3, "question_0"}}) {
        SCOPED_TRACE(removed);
        press(Qt::Key_Return);
        ASSERT_FALSE(progress.favorites.favoriteIds.value()->contains(questionId(removed)));
        ASSERT_TRUE(testing_support::settle(window));
        EXPECT_TRUE(testing_support::focusIsIn(window, find("favoriteButton", QString::fromLatin1(keeps))));
        EXPECT_TRUE(testing_support::showsFocusOutlineClearly(window));
    }
    shoot("favorites_star_by_keys");
}

TEST_P(QuestionViewsTest, AClickOnAPictureOpensItFullScreenFromTheBlockPageAndTheSearch)
{
    open("/learn_questions", QVariant::fromValue(LearnQuestionsInput{kCourse, kViewBlock}));
    clickPicture();
    EXPECT_EQ(navigation.images, QStringList{kPicture});
    press(Qt::Key_Escape);
    ASSERT_TRUE(settledOn("/"));

    open("/search_questions", QVariant::fromValue(kCourse));
    clock.advance(300ms);
    ASSERT_TRUE(showsCards(30)) << shownCards();
    clickPicture();
    EXPECT_EQ(navigation.images, (QStringList{kPicture, kPicture}));
}

// The small layout's start button floats over the bottom right of the cards, where their stars lie: a star reached by
// keys comes out from under it, its ring whole.
TEST_P(QuestionViewsTest, AStarReachedByKeysComesClearOfTheStartButton)
{
    home = [this](Route &route) { return favoritesPage(route); };
    start();
    cacheLoaded.add({});
    setFavorites(ids({1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_TRUE(showsCards(8)) << shownCards();
    const auto star = [&](int card) { return find("favoriteButton", QStringLiteral("question_%1").arg(card)); };
    // Tab goes down the stars, Shift+Tab back up past the button.
    std::vector<std::pair<int, Qt::Key>> steps;
    for (int card = 0; card < 8; ++card)
        steps.emplace_back(card, Qt::Key_Tab);
    for (int card = 6; card >= 0; --card)
        steps.emplace_back(card, Qt::Key_Backtab);
    for (const auto &[card, key] : steps) {
        SCOPED_TRACE(card);
        for (int i = 0; i < 60 && !testing_support::focusIsIn(window, star(card)); ++i)
            press(key);
        ASSERT_TRUE(testing_support::focusIsIn(window, star(card)));
        ASSERT_TRUE(testing_support::settle(window));
        EXPECT_TRUE(testing_support::showsFocusOutlineClearly(window));
        if (card == 7)
            shoot("favorites_last_star_by_keys");
    }
}

// Beside the application's sidebar the favourites get far less than the window: the sidebar gives the cards room.
TEST_P(QuestionViewsTest, TheFavouritesSidebarLeavesTheCardsRoom)
{
    if (!large())
        GTEST_SKIP() << "the small layout has no sidebar";
    home = [this](Route &route) { return favoritesPage(route); };
    start();
    cacheLoaded.add({});
    setFavorites(ids({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), ids({2, 3, 4}));
    ASSERT_TRUE(showsCards(12)) << shownCards();
    const int full = GetParam().size.width();
    for (const int width : {full - testing_support::kLargeSidebarWidth - 2 * testing_support::kLargeBodyInset, full}) {
        SCOPED_TRACE(width);
        view->setWidth(width);
        ASSERT_TRUE(testing_support::settle(window, [&] { return find("sidebar") && find("question_0"); }));
        QQuickItem *list = find("questionsList");
        QQuickItem *sidebar = find("sidebar");
        const QRectF listArea = list->mapRectToScene({0, 0, list->width(), list->height()});
        const QRectF sidebarArea = sidebar->mapRectToScene({0, 0, sidebar->width(), sidebar->height()});
        EXPECT_GE(list->width(), 400);
        EXPECT_FALSE(sidebarArea.intersects(listArea) && !list->isAncestorOf(sidebar))
            << "the sidebar lies over the cards";
        EXPECT_LE(sidebarArea.right(), width);
        EXPECT_EQ(testing_support::cutTexts(find("question_0")).toStdString(), "");
        EXPECT_EQ(testing_support::cutTexts(sidebar).toStdString(), "");
        shoot(QStringLiteral("favorites_%1").arg(width));
    }
}

// Beside the application's sidebar at 800x600 the favourites' own sidebar goes above the cards; the list still opens at
// its top, the learning progress whole below the header.
TEST_P(QuestionViewsTest, FavouritesOpenAtTheirTop)
{
    if (!large())
        GTEST_SKIP() << "the small layout has no sidebar";
    home = [this](Route &route) { return favoritesPage(route); };
    start();
    view->setWidth(GetParam().size.width() - testing_support::kLargeSidebarWidth
                   - 2 * testing_support::kLargeBodyInset);
    cacheLoaded.add({});
    setFavorites(ids({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), ids({2, 3, 4}));
    ASSERT_TRUE(showsCards(12)) << shownCards();
    ASSERT_TRUE(testing_support::settle(window, [&] { return find("learnedCard"); }));
    QQuickItem *list = find("questionsList");
    QQuickItem *card = find("learnedCard");
    EXPECT_EQ(list->property("contentY").toReal(), list->property("originY").toReal()) << "the list opens scrolled";
    EXPECT_GE(card->mapToItem(list, QPointF(0, 0)).y(), 0) << "the card's top is cut off";
    shoot("favorites_opened");
}

const Layout kQuestionLayouts[] = {
    {"800x600_light", {800, 600}, false}, {"800x600_dark", {800, 600}, true},   {"1440x900_light", {1440, 900}, false},
    {"1440x900_dark", {1440, 900}, true}, {"420x760_light", {420, 760}, false}, {"420x760_dark", {420, 760}, true},
};

INSTANTIATE_TEST_SUITE_P(Layouts, QuestionViewsTest, ::testing::ValuesIn(kQuestionLayouts), testing_support::byName);

} // namespace
} // namespace packs_testing
