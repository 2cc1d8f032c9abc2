/*
 * Checks how text with [[[label]]](((address))) markup is split into plain runs and links. Each
 * table row is converted from UTF-8, parsed and compared as a whole with the expected pieces,
 * where nullopt stands for a failed parse.
 */
#include "components/rich_text/text_with_links_parser.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tavrimo {

void PrintTo(const LinkPiece &piece, std::ostream *out)
{
    // Whatever is not a TextRun is taken to be a LinkInText; std::get would throw if the variant
    // held a third alternative.
    if (const auto *run = std::get_if<TextRun>(&piece))
        *out << "run«" << run->text.toStdString() << "»";
    else
        *out << "link«" << std::get<LinkInText>(piece).text.toStdString() << "»("
             << std::get<LinkInText>(piece).url.toStdString() << ")";
}

namespace {

LinkPiece linkRun(const char *text)
{
    // The table contains Cyrillic text, which a Latin-1 conversion would garble.
    return TextRun{QString::fromUtf8(text)};
}

LinkPiece link(const char *label, const char *url)
{
    return LinkInText{QString::fromUtf8(label), QString::fromUtf8(url)};
}

struct LinksCase {
    const char *input;
    std::optional<LinkPieces> expected;
};

class TextWithLinksParserTest : public ::testing::TestWithParam<LinksCase> {};

TEST_P(TextWithLinksParserTest, SplitsAsTheMarkupDefines)
{
    EXPECT_EQ(TextWithLinksParser::parseText(QString::fromUtf8(GetParam().input)), GetParam().expected);
}

// A link is preceded by a run even when that run is empty, at the start as well as between two
// adjacent links. Empty input gives one empty run, not an empty list. After the last link a tail
// of only whitespace is dropped, while " стр. 2" keeps its leading space.
INSTANTIATE_TEST_SUITE_P(
    Links, TextWithLinksParserTest,
    ::testing::Values(
        LinksCase{"", LinkPieces{linkRun("")}}, LinksCase{"без ссылок", LinkPieces{linkRun("без ссылок")}},
        LinksCase{"См. [[[приказ]]](((https://example.org/a))) стр. 2",
                  LinkPieces{linkRun("См. "), link("приказ", "https://example.org/a"), linkRun(" стр. 2")}},
        LinksCase{"См. [[[приказ]]](((https://e.org)))", LinkPieces{linkRun("См. "), link("приказ", "https://e.org")}},
        LinksCase{"См. [[[приказ]]](((https://e.org)))  \n",
                  LinkPieces{linkRun("См. "), link("приказ", "https://e.org")}},
        LinksCase{"[[[a]]](((u)))", LinkPieces{linkRun(""), link("a", "u")}},
        LinksCase{"[[[a]]](((u)))[[[b]]](((v)))x",
                  LinkPieces{linkRun(""), link("a", "u"), linkRun(""), link("b", "v"), linkRun("x")}},
        // Broken markup fails the whole parse.
        LinksCase{"x [[[a", std::nullopt}, LinksCase{"x [[[a]]] y", std::nullopt},
        LinksCase{"x [[[a]]](((u", std::nullopt},
        // An address written before the label is not the link's address.
        LinksCase{"(((x))) [[[a]]](((u)))", LinkPieces{linkRun("(((x))) "), link("a", "u")}}));

} // namespace
} // namespace tavrimo
