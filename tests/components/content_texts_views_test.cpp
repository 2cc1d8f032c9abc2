/*
 * Checks that medical texts full of comparison signs, brackets and tags come out right wherever
 * they are shown. One table holds the texts with their expected forms, a second holds the views
 * with the form and pattern expected of them, and the parameterised test crosses the two. A view
 * is created once and then given the texts in turn through properties of its root item, so its
 * bindings have to follow the change. The upper-casing function is tested by itself against the
 * same table.
 */
#include "components/rich_text/upper_cased_content.h"
#include "support/case_name.h"
#include "support/qml_fixture.h"
#include "support/view_probes.h"

#include <QQuickItem>

#include <vector>

namespace tavrimo {
namespace {

// A content text as medical texts are written, and what views show of it.
struct WrittenContent {
    // Printed with a failure, to tell which text of the table went wrong.
    const char *name;
    const char *text;
    // Where sub- and superscripts are drawn as such (case conditions, questions and results): their tags gone,
    // other tags dropped with their text, everything else as written.
    const char *drawn;
    // In the detailed results' capitals: the words upper-cased, the markup as written.
    const char *capitals;
};

// The rows mark the border between text and markup. A matched sup or sub pair counts as markup,
// while an unclosed one stays text and is capitalised to <SUP>. The pair <b>жирный</b> is dropped
// with its word when drawn, yet a lone <I> stays. In "норма < 0,014, K<sup>+</sup>" the first sign
// must not be taken for the start of a tag, and line breaks and double spaces survive.
const WrittenContent kWrittenContents[] = {
    {"signs around figures", "ЧСС < 60 уд/мин, а АД > 90/60 мм рт. ст. Какова тактика врача?",
     "ЧСС < 60 уд/мин, а АД > 90/60 мм рт. ст. Какова тактика врача?",
     "ЧСС < 60 УД/МИН, А АД > 90/60 ММ РТ. СТ. КАКОВА ТАКТИКА ВРАЧА?"},
    {"less or equal", "Доза 5 мг/кг <= 10 мг/кг в сутки: верно ли?", "Доза 5 мг/кг <= 10 мг/кг в сутки: верно ли?",
     "ДОЗА 5 МГ/КГ <= 10 МГ/КГ В СУТКИ: ВЕРНО ЛИ?"},
    {"letters around signs", "A<B и B>C", "A<B и B>C", "A<B И B>C"},
    {"a tag name in brackets", "Тип <I> по Фредриксону", "Тип <I> по Фредриксону", "ТИП <I> ПО ФРЕДРИКСОНУ"},
    {"entities written out", "&amp; и &lt;", "&amp; и &lt;", "&AMP; И &LT;"},
    {"an unclosed superscript", "10<sup>5 КОЕ/мл", "10<sup>5 КОЕ/мл", "10<SUP>5 КОЕ/МЛ"},
    {"sub- and superscripts", "K<sup>+</sup> и SpO<sub>2</sub> < 90 %", "K+ и SpO2 < 90 %",
     "K<sup>+</sup> И SPO<sub>2</sub> < 90 %"},
    {"other tags", "<b>жирный</b> и курсив", " и курсив", "<b>ЖИРНЫЙ</b> И КУРСИВ"},
    {"a norm before a tag", "норма < 0,014, K<sup>+</sup> 5,1 ммоль/л", "норма < 0,014, K+ 5,1 ммоль/л",
     "НОРМА < 0,014, K<sup>+</sup> 5,1 ММОЛЬ/Л"},
    {"two lines", "Жалобы:\nодышка  в покое, K<sup>+</sup> 5,1", "Жалобы:\nодышка  в покое, K+ 5,1",
     "ЖАЛОБЫ:\nОДЫШКА  В ПОКОЕ, K<sup>+</sup> 5,1"},
};

// Picks the field of WrittenContent that a view is expected to show; contentAsShown makes the
// choice.
enum class ContentShownAs { asWritten, drawn, capitals };

// One text the view shows, "%1" standing for the content as the view shows it; with `laidOutIn`, what the item of
// that name shows read line by line (its words may be laid out one by one).
struct ContentShownText {
    ContentShownAs shows;
    // Holds the fixed words around the content, such as "7  %1" with two spaces after the question
    // number.
    const char *pattern;
    // Left null, the text is looked for among the texts the view shows; set, it names the one item
    // to be read instead.
    const char *laidOutIn = nullptr;
};

// A view that shows content, made over the fixture's `content` (and `capitals`, what the detailed results
// are given).
struct ContentShowingView {
    const char *name;
    // A single QML object that is placed inside the root item, so it can bind to root.content and
    // root.capitals.
    const char *qml;
    // Each entry must be found, but further texts in the view are not an error.
    std::vector<ContentShownText> shown;
    // Names the view gives assistive tools: the content read without its markup.
    std::vector<ContentShownText> accessibleNames = {};
};

// The form is chosen per text, not per view: a practice question shows its question line as
// written but its answers drawn. Content is bound in each place where a view takes text, sometimes
// behind a fixed prefix such as "Итог: ", so a prefix must not change how the rest is read. The
// search hits also carry highlight ranges, and the complete text must still be found there.
const ContentShowingView kContentShowingViews[] = {
    {"any label", "TvText { width: 480; text: root.content }", {{ContentShownAs::asWritten, "%1"}}},
    {"case answer",
     "ChoiceAnswerTile { width: 480; text: root.content }",
     {{ContentShownAs::drawn, "%1"}},
     {{ContentShownAs::drawn, "%1"}}},
    {"case condition", "TextWithImagesWidget { width: 480; text: root.content }", {{ContentShownAs::drawn, "%1"}}},
    {"explanation", "TextWithLinks { width: 480; content: root.content }", {{ContentShownAs::drawn, "%1"}}},
    {"explanation dialog",
     "MultiCaseExplanationPage { areaWidth: 800; areaHeight: 900; explanation: root.content }",
     {{ContentShownAs::drawn, "%1"}}},
    {"question card",
     "QuestionWidget { width: 480; questionState: ({ number: 7, text: root.content, imageRef: '', isFavorite: false,"
     " hasMistake: false, questionHighlight: null,"
     " answers: [{ text: root.content, isCorrect: true, highlight: null }] }) }",
     {{ContentShownAs::asWritten, "7  %1"}, {ContentShownAs::asWritten, "%1"}}},
    {"question search hit",
     "QuestionWidget { width: 480; questionState: ({ number: 7, text: root.content, imageRef: '', isFavorite: false,"
     " hasMistake: false, questionHighlight: { start: 0, end: 3 },"
     " answers: [{ text: root.content, isCorrect: false, highlight: { start: 1, end: 4 } }] }) }",
     {{ContentShownAs::asWritten, "7  %1"}, {ContentShownAs::asWritten, "%1"}}},
    {"quiz question",
     "QuestionView { width: 480; height: 800; question: ({ number: 7, text: root.content, imageRef: '', tooltip: '',"
     " answers: [{ id: 1, text: root.content, style: 'empty', isEnabled: true }] }) }",
     {{ContentShownAs::asWritten, "7  %1"}, {ContentShownAs::asWritten, "%1"}}},
    {"detailed results",
     "DetailedResultQuestion { width: 480; question: ({ position: 0, number: 7, text: root.capitals,"
     " rightAnswer: root.content, answeredCorrectly: false, answered: true, chosenAnswer: root.content,"
     " isFavorite: false }) }",
     {{ContentShownAs::capitals, "7  %1"}, {ContentShownAs::asWritten, "%1"}}},
    {"case exam question",
     "ExamQuestionCard { width: 480; height: 800; index: 0; number: 1; question: root.content;"
     " answers: [{ id: 1, text: root.content, state: 'idle' }]; isMultiSelect: false; isAnswered: false;"
     " hasResult: false; resultHeading: ''; resultBody: '' }",
     {{ContentShownAs::drawn, "1. %1"}, {ContentShownAs::drawn, "%1"}},
     {{ContentShownAs::drawn, "%1"}}},
    {"case condition section",
     "MultiCaseDescriptionCell { width: 480; title: 'Раздел: ' + root.content; text: root.content }",
     {{ContentShownAs::drawn, "Раздел: %1"}, {ContentShownAs::drawn, "%1"}}},
    {"case result",
     "MultiCaseResultsCard { width: 480; heading: 'Итог: ' + root.content; body: root.content }",
     {{ContentShownAs::drawn, "Итог: %1"}, {ContentShownAs::drawn, "%1"}}},
    {"case view question",
     "MultiCaseLearnQuestionWidget { width: 1400; collapsed: false; question: ({ id: 1, question: root.content,"
     " correct: [{ answer: root.content, explanation: root.content }], incorrect: [root.content], hasResult: true,"
     " resultHeading: 'Итог: ' + root.content, resultBody: root.content }) }",
     {{ContentShownAs::drawn, "1. %1"},
      {ContentShownAs::drawn, "• %1 обоснование", "rightAnswer"},
      {ContentShownAs::drawn, "• %1"},
      {ContentShownAs::drawn, "Итог: %1"},
      {ContentShownAs::drawn, "%1"}},
     {{ContentShownAs::drawn, "1. %1"}}},
    {"case search hit",
     "FoundMultiCaseWidget { width: 480; hit: ({ caseId: '1', number: 1, foundInDiagnosis: false,"
     " diagnosisLine: 'Диагноз: ' + root.content, snippet: root.content, start: 0, end: 3, isFavorite: false }) }",
     {{ContentShownAs::drawn, "Диагноз: %1"}, {ContentShownAs::drawn, "%1"}}},
    {"practice question",
     "PracticeQuizChoiceQuestion { width: 480; height: 800; viewState: ({ questionLine: root.content,"
     " answers: [{ id: 1, text: root.content, selected: false, state: 'idle' }], isSubmitted: false,"
     " multiple: false }) }",
     {{ContentShownAs::asWritten, "%1"}, {ContentShownAs::drawn, "%1"}}},
    {"practice review",
     "PracticeReviewCard { width: 480; card: ({ title: root.content, pairs: false, showsUserAnswer: true,"
     " userGap: 16, rightLines: [{ text: root.content, state: 'right', filled: false }],"
     " userLines: [{ text: root.content, state: 'wrong', filled: true }] }) }",
     {{ContentShownAs::asWritten, "%1"}}},
    {"course name in a sentence",
     "EmptySectionsWidget { width: 480; height: 800; courseName: root.content }",
     {{ContentShownAs::asWritten, "Мы работаем над добавлением тем для специальности %1. Загляните позже."}}},
};

// Maps a text and a form to the expected string. The literals are UTF-8, so they are converted as
// such and not as Latin-1, which would break the Cyrillic.
QString contentAsShown(const WrittenContent &text, ContentShownAs shows)
{
    switch (shows) {
    case ContentShownAs::asWritten:
        return QString::fromUtf8(text.text);
    case ContentShownAs::drawn:
        return QString::fromUtf8(text.drawn);
    case ContentShownAs::capitals:
        return QString::fromUtf8(text.capitals);
    }
    // Reached by no listed form, as each case returns. Leaving out a default lets compilers that
    // check switches over enums point at a form added later.
    return {};
}

// What the detailed results are given of a question.
TEST(UpperCasedContent, CapitalisesTheWordsAndKeepsTheMarkupAsWritten)
{
    // A failed row does not stop the loop, and its name is added to the message.
    for (const WrittenContent &text : kWrittenContents)
        EXPECT_EQ(upperCasedContent(QString::fromUtf8(text.text)), QString::fromUtf8(text.capitals)) << text.name;
    // The first marker keeps its lower-case name, while the second, whose name has a capital, is
    // upper-cased like ordinary words. The "и" between them becomes "И", so what is kept ends with
    // the marker and capitalising goes on after it.
    EXPECT_EQ(upperCasedContent(QStringLiteral("ЭКГ: <<<image:table_1>>> и <<<image:Table>>>")),
              QStringLiteral("ЭКГ: <<<image:table_1>>> И <<<IMAGE:TABLE>>>"))
        << "a marker's name stays, what only looks like one is text";
}

class ContentTextsViewTest : public testing::QmlFixture, public ::testing::WithParamInterface<ContentShowingView> {
protected:
    // Wraps the view's QML in an item with the id root that declares the two properties. Both are
    // empty at creation, so a view must also cope with empty content before the first text
    // arrives. The imports cover the modules of the views in the table, and a view from another
    // module needs its import added here.
    std::unique_ptr<QObject> makeView()
    {
        return create(QByteArrayLiteral("import QtQuick\nimport Tavrimo.Kit\nimport Tavrimo.Quiz\n"
                                        "import Tavrimo.Practice\nimport Tavrimo.Cases\nimport Tavrimo.Courses\n"
                                        "Item { id: root; width: 480; height: 900\n"
                                        "property string content\nproperty string capitals\n")
                      + GetParam().qml + "\n}");
    }
};

// Every content text shows as written wherever content is shown; only where a view draws sub- and superscripts
// do their tags become markup, and only there.
TEST_P(ContentTextsViewTest, ShowsTheTextAsWritten)
{
    // One view serves the whole table, so a text left over from the row before would show up as a
    // failure.
    const auto root = makeView();
    ASSERT_TRUE(root);
    for (const WrittenContent &text : kWrittenContents) {
        SCOPED_TRACE(text.name);
        root->setProperty("content", QString::fromUtf8(text.text));
        // The capitals come from the table and not from upperCasedContent, so a fault in that
        // function does not disturb the view's result.
        root->setProperty("capitals", QString::fromUtf8(text.capitals));
        auto *item = qobject_cast<QQuickItem *>(root.get());
        // Collected after both properties are set, as the list is a snapshot and does not follow
        // later changes.
        const QStringList shown = testing_support::shownTexts(item);
        for (const ContentShownText &expected : GetParam().shown) {
            // Some texts contain a percent sign themselves, as in "< 90 %". With a single arg call
            // the inserted text is not searched for place markers again.
            const QString wanted = QString::fromUtf8(expected.pattern).arg(contentAsShown(text, expected.shows));
            if (expected.laidOutIn) {
                // Here the whole reading of the named item must equal the expected line, which is
                // stricter than finding it somewhere in the view.
                EXPECT_EQ(testing_support::laidOutText(
                              testing_support::shownItem(item, QString::fromUtf8(expected.laidOutIn))),
                          wanted);
                continue;
            }
            // On failure the message lists the texts that were found, joined by bars.
            EXPECT_TRUE(shown.contains(wanted)) << wanted.toStdString() << " among " << shown.join(u'|').toStdString();
        }
        for (const ContentShownText &expected : GetParam().accessibleNames) {
            const QString wanted = QString::fromUtf8(expected.pattern).arg(contentAsShown(text, expected.shows));
            // The expected name itself serves as the key of the search, so finding an item is the
            // whole check.
            EXPECT_TRUE(testing_support::shownItemBy(item, wanted)) << "named " << wanted.toStdString();
        }
    }
}

// The names in the table hold spaces, which gtest does not accept in test names, so byName has to
// turn them into valid and distinct ones.
INSTANTIATE_TEST_SUITE_P(Views, ContentTextsViewTest, ::testing::ValuesIn(kContentShowingViews),
                         testing_support::byName);

} // namespace
} // namespace tavrimo
