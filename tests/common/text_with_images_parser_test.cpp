/*
 * Checks how text with image markers and simple tags is split into plain runs, images and tagged
 * text. Two tables feed one parameterised test, which compares the pieces and then adds up their
 * written lengths. Further tests cover the ranges where markup lies and the rule that two plain
 * runs never stand side by side. Markup that is not completed stays in the text as it was written.
 */
#include "common/texts/text_with_images_parser.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tavrimo {

// Googletest finds this by argument-dependent lookup and uses it to print pieces when a comparison
// fails. It has to stay outside the unnamed namespace, where that lookup would not see it. The
// last branch takes the piece for a TagWithText, so std::get would throw for a new kind of piece
// without a branch of its own.
void PrintTo(const TextPiece &piece, std::ostream *out)
{
    if (const auto *run = std::get_if<TextRun>(&piece))
        *out << "run«" << run->text.toStdString() << "»";
    else if (const auto *image = std::get_if<ImageInText>(&piece))
        *out << "image(" << image->name.toStdString() << ")";
    else
        *out << "tag " << std::get<TagWithText>(piece).tag.toStdString() << "«"
             << std::get<TagWithText>(piece).text.toStdString() << "»";
}

namespace {

TextPiece run(const char *text)
{
    return TextRun{QString::fromUtf8(text)};
}

TextPiece image(const char *name)
{
    return ImageInText{QString::fromUtf8(name)};
}

TextPiece tag(const char *name, const char *text)
{
    // TagWithText takes the text first and the tag second, the reverse of this helper's
    // parameters. Both are QString, so a swap would compile unnoticed.
    return TagWithText{QString::fromUtf8(text), QString::fromUtf8(name)};
}

struct ImagesCase {
    const char *input;
    TextPieces expected;
};

class TextWithImagesParserTest : public ::testing::TestWithParam<ImagesCase> {};

TEST_P(TextWithImagesParserTest, SplitsAsTheMarkupDefines)
{
    const QString input = QString::fromUtf8(GetParam().input);
    const TextPieces pieces = TextWithImagesParser::parseText(input);
    EXPECT_EQ(pieces, GetParam().expected);
    // Each piece knows how much of the text it was read from, so the markup can be found in the text.
    qsizetype written = 0;
    // The written length includes the markup: "H<sub>2</sub>O" counts 1 + 12 + 1 = 14. The sum is
    // compared with the QString's size, as the UTF-8 input has more bytes than characters in
    // Cyrillic text.
    for (const TextPiece &piece : pieces)
        written += TextWithImagesParser::writtenLength(piece);
    EXPECT_EQ(written, input.size());
}

// Lower-case letters, digits and underscores make a valid name in these cases. A capital, a blank,
// a hyphen or an empty name turns the whole marker into plain text. Empty input gives no pieces at
// all, not an empty run.
INSTANTIATE_TEST_SUITE_P(
    Markers, TextWithImagesParserTest,
    ::testing::Values(ImagesCase{"", {}}, ImagesCase{"<<<image:table_1>>>", {image("table_1")}},
                      ImagesCase{"<<<image:Table>>>", {run("<<<image:Table>>>")}},
                      ImagesCase{"<<<image:a b>>>", {run("<<<image:a b>>>")}},
                      ImagesCase{"<<<image:a-b>>>", {run("<<<image:a-b>>>")}},
                      ImagesCase{"<<<image:>>>", {run("<<<image:>>>")}},
                      ImagesCase{"<<<image:a>>><<<image:b_2>>>", {image("a"), image("b_2")}},
                      ImagesCase{"См. <<<image:x1>>> и ниже", {run("См. "), image("x1"), run(" и ниже")}},
                      ImagesCase{"H<sub>2</sub>O<<<image:x>>>CO<sup>2</sup>",
                                 {run("H"), tag("sub", "2"), run("O"), image("x"), run("CO"), tag("sup", "2")}}));

// Every row of the scanner's table and every state the input may end in.
INSTANTIATE_TEST_SUITE_P(
    TagScanner, TextWithImagesParserTest,
    ::testing::Values(ImagesCase{"просто текст", {run("просто текст")}},
                      ImagesCase{"H<sub>2</sub>O", {run("H"), tag("sub", "2"), run("O")}},
                      ImagesCase{"CO<sub>2</sub>", {run("CO"), tag("sub", "2")}},
                      ImagesCase{"<b>x</b>", {tag("b", "x")}}, ImagesCase{"<a b>x</a b>", {tag("a b", "x")}},
                      ImagesCase{"<sup></sup>", {tag("sup", "")}}, ImagesCase{"x<sup>2</b>", {run("x<sup>2</b>")}},
                      ImagesCase{"<i>x<y", {run("<i>x<y")}},
                      ImagesCase{"a<i>x</i>b<u>y</u>", {run("a"), tag("i", "x"), run("b"), tag("u", "y")}},
                      ImagesCase{"<i>x</i><u>y</u>", {tag("i", "x"), tag("u", "y")}},
                      // Ends in each state: text, tagOpen, tagText, tagSlashClose, tagClose.
                      ImagesCase{"a < b", {run("a < b")}}, ImagesCase{"текст<", {run("текст<")}},
                      ImagesCase{"10<sup>5", {run("10<sup>5")}}, ImagesCase{"<i>x<", {run("<i>x<")}},
                      ImagesCase{"<i>x</", {run("<i>x</")}}, ImagesCase{"<i>x</b", {run("<i>x</b")}},
                      ImagesCase{"<i>x</b>", {run("<i>x</b>")}},
                      // Tags do not nest: an opening tag inside another's text makes the outer one text, the
                      // inner one is still read.
                      ImagesCase{"<b>x<i>y</i></b>", {run("<b>x"), tag("i", "y"), run("</b>")}},
                      ImagesCase{"<b>x<<i>y</i>", {run("<b>x<"), tag("i", "y")}},
                      ImagesCase{"<b>x<>y</>", {run("<b>x"), tag("", "y")}},
                      // A lone "<" before a tag stays text and the tag is still read, as lab norms are written.
                      ImagesCase{"норма < 0,014, K<sup>+</sup> 5,1 ммоль/л",
                                 {run("норма < 0,014, K"), tag("sup", "+"), run(" 5,1 ммоль/л")}},
                      ImagesCase{"(< 100), PaCO<sub>2</sub> 48", {run("(< 100), PaCO"), tag("sub", "2"), run(" 48")}},
                      ImagesCase{"a << b<sub>2</sub>", {run("a << b"), tag("sub", "2")}},
                      ImagesCase{"a < b <c", {run("a < b <c")}}, ImagesCase{"<<a>>", {run("<<a>>")}},
                      // A ">" after a lone "<" closes no tag: the tag after it is still read.
                      ImagesCase{"a < b, АД > 90, SpO<sub>2</sub> 88 %",
                                 {run("a < b, АД > 90, SpO"), tag("sub", "2"), run(" 88 %")}},
                      ImagesCase{"ЧСС < 60, АД > 90/60, K<sup>+</sup> < 5, Na<sup>+</sup>",
                                 {run("ЧСС < 60, АД > 90/60, K"), tag("sup", "+"), run(" < 5, Na"), tag("sup", "+")}},
                      ImagesCase{"a < b > c <d", {run("a < b > c <d")}}));

TEST(TextWithImagesParser, FindsWhereTheMarkupLies)
{
    using Ranges = std::vector<std::pair<qsizetype, qsizetype>>;
    // Lone comparison signs are text, so there is no range to report.
    EXPECT_EQ(TextWithImagesParser::markupRanges(QStringLiteral("a < b, АД > 90")), Ranges{});
    // A range is a start and an exclusive end in QChar units: the tag begins after "H" at 1, is 12
    // long and so ends at 13.
    EXPECT_EQ(TextWithImagesParser::markupRanges(QStringLiteral("H<sub>2</sub>O")), (Ranges{{1, 13}}));
    // The marker starts after four characters and is 14 long, giving 4 to 18. Four more characters
    // of text put the tag at 22, and its 12 characters end at 34.
    EXPECT_EQ(TextWithImagesParser::markupRanges(QStringLiteral("См. <<<image:x1>>> и K<sup>+</sup>")),
              (Ranges{{4, 18}, {22, 34}}));
    // The outer tag is text because another one opens inside it, so only "<i>y</i>" counts: four
    // characters in, eight long.
    EXPECT_EQ(TextWithImagesParser::markupRanges(QStringLiteral("<b>x<i>y</i></b>")), (Ranges{{4, 12}}));
}

TEST(TextWithImagesParser, NeverEmitsTwoRunsInARow)
{
    // Inputs in which something that looks like a tag turns out to be text. That text has to join
    // the run beside it instead of forming a second one.
    for (const char *input : {"<b>x<i>y</i></b>", "a<b", "x</y>z", "<<a>>", "<i>x</b>tail<"}) {
        const TextPieces pieces = TextWithImagesParser::parseText(QString::fromUtf8(input));
        // Starting at 1 keeps the index i - 1 valid, and a result with fewer than two pieces skips
        // the loop.
        for (size_t i = 1; i < pieces.size(); ++i)
            EXPECT_FALSE(std::holds_alternative<TextRun>(pieces[i - 1]) && std::holds_alternative<TextRun>(pieces[i]))
                << input;
    }
}

} // namespace
} // namespace tavrimo
