/*
 * Turns content text into HTML strings and block lists by parsing it into pieces and rendering
 * each piece by its kind. Image texts are cut into paragraphs at their images, while link texts
 * are split at their links first and have the runs between scanned for tags afterwards. Literal
 * text is escaped before any markup is put round it, and the joined paragraph is wrapped last. No
 * state is kept between calls.
 */
#include "rich_text_formatter.h"

#include "text_with_links_parser.h"

#include "common/texts/text_with_images_parser.h"

#include <QDesktopServices>

namespace tavrimo {

namespace {

// Rich text collapses white space; content line breaks and runs of spaces are meant as written.
QString paragraph(const QString &inner)
{
    // The inner text goes in as it is, so callers must have escaped their content already;
    // escaping here would show their tags as text.
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + inner + QStringLiteral("</span>");
}

// The one test for which tags show: the HTML, the word list and the plain text all use it, so they
// skip the same tags.
bool isDrawn(const TagWithText &tag)
{
    return tag.tag == u"sup" || tag.tag == u"sub";
}

QString tagHtml(const TagWithText &tag)
{
    // Other tags are dropped with their text.
    if (isDrawn(tag))
        return u'<' + tag.tag + u'>' + RichTextFormatter::escaped(tag.text) + QStringLiteral("</") + tag.tag + u'>';
    return {};
}

// Runs and tags; images are laid out by the view.
QString piecesHtml(const TextPieces &pieces)
{
    QString html;
    for (const TextPiece &piece : pieces) {
        if (const auto *run = std::get_if<TextRun>(&piece))
            html += RichTextFormatter::escaped(run->text);
        else if (const auto *tag = std::get_if<TagWithText>(&piece))
            html += tagHtml(*tag);
    }
    return html;
}

QVariantMap wordBlock(const QString &html)
{
    return {{QStringLiteral("html"), paragraph(html)}};
}

// A word keeps the blanks after it, so the words side by side read as the paragraph; a line break is a word
// of its own. A sub- or superscript belongs to the word it is written in.
QVariantList paragraphWords(const TextPieces &pieces)
{
    QVariantList words;
    QString word;
    // Set once the open word has trailing blanks; the next visible character or drawn tag then
    // starts a new word. So "ab  cd" gives "ab  " and "cd", while H, a subscript 2 and O stay one
    // word.
    bool blanksEnd = false;
    const auto close = [&] {
        if (!word.isEmpty())
            words.append(wordBlock(word));
        word.clear();
        blanksEnd = false;
    };
    for (const TextPiece &piece : pieces) {
        if (const auto *tag = std::get_if<TagWithText>(&piece)) {
            if (!isDrawn(*tag))
                continue;
            if (blanksEnd)
                close();
            word += tagHtml(*tag);
            continue;
        }
        const auto *run = std::get_if<TextRun>(&piece);
        if (!run)
            continue;
        for (const QChar c : run->text) {
            if (c == u'\n') {
                close();
                words.append(QVariantMap{{QStringLiteral("lineBreak"), true}});
            } else if (c == u' ') {
                word += c;
                blanksEnd = true;
            } else {
                if (blanksEnd)
                    close();
                // The word is HTML already, so each character is escaped as it is added and
                // wordBlock must not escape again.
                word += RichTextFormatter::escaped(QString(c));
            }
        }
    }
    close();
    return words;
}

} // namespace

QString RichTextFormatter::paragraphHtml(const TextPieces &pieces)
{
    return paragraph(piecesHtml(pieces));
}

QVariantList RichTextFormatter::imageTextBlocks(const QString &text, bool withWords)
{
    QVariantList blocks;
    TextPieces current;
    // Called before each image and once at the end; with nothing collected it adds no block, so
    // neighbouring images get no empty paragraph between them.
    const auto closeParagraph = [&] {
        if (current.empty())
            return;
        QVariantMap block{{QStringLiteral("image"), false}, {QStringLiteral("html"), paragraphHtml(current)}};
        if (withWords)
            block.insert(QStringLiteral("words"), paragraphWords(current));
        blocks.append(block);
        current.clear();
    };
    for (TextPiece &piece : TextWithImagesParser::parseText(text)) {
        if (const auto *image = std::get_if<ImageInText>(&piece)) {
            closeParagraph();
            blocks.append(QVariantMap{{QStringLiteral("image"), true}, {QStringLiteral("name"), image->name}});
        } else {
            current.push_back(std::move(piece));
        }
    }
    closeParagraph();
    return blocks;
}

QString RichTextFormatter::linksHtml(const QString &text, const QColor &linkColor)
{
    const std::optional<LinkPieces> pieces = TextWithLinksParser::parseText(text);
    if (!pieces)
        return {};
    QString html;
    for (const LinkPiece &piece : *pieces) {
        if (const auto *run = std::get_if<TextRun>(&piece)) {
            // The links parser leaves tags inside its runs unread, so they are looked for here,
            // one run at a time.
            TextPieces drawn;
            TextWithImagesParser::scanTags(run->text, drawn);
            html += piecesHtml(drawn);
        } else {
            const auto &link = std::get<LinkInText>(piece);
            // Escaping also turns double quotes into entities, so an address cannot end the href
            // attribute early. The scheme is checked in openLink, not here.
            html += QStringLiteral("<a href=\"") + escaped(link.url) + QStringLiteral("\" style=\"color:")
                + linkColor.name(QColor::HexRgb) + QStringLiteral(";text-decoration:underline\">") + escaped(link.text)
                + QStringLiteral("</a>");
        }
    }
    return paragraph(html);
}

QString RichTextFormatter::highlightedHtml(const QString &text, int start, int end, const QColor &background)
{
    // The lower bound of the second clamp keeps the cuts in order: on "abcdef", 2 to 4 gives "ab",
    // "cd" and "ef", and 4 to 2 an empty middle. Cutting comes before escaping because the range
    // counts unescaped characters.
    const qsizetype from = std::clamp<qsizetype>(start, 0, text.size());
    const qsizetype to = std::clamp<qsizetype>(end, from, text.size());
    return paragraph(escaped(text.left(from)) + QStringLiteral("<span style=\"background-color:")
                     + background.name(QColor::HexArgb) + QStringLiteral("\">") + escaped(text.mid(from, to - from))
                     + QStringLiteral("</span>") + escaped(text.mid(to)));
}

QString RichTextFormatter::plainText(const QString &text)
{
    QString plain;
    for (const TextPiece &piece : TextWithImagesParser::parseText(text)) {
        if (const auto *run = std::get_if<TextRun>(&piece))
            plain += run->text;
        else if (const auto *tag = std::get_if<TagWithText>(&piece); tag && isDrawn(*tag))
            plain += tag->text;
    }
    return plain;
}

QString RichTextFormatter::contentHighlightHtml(const QString &text, int start, int end, const QColor &background)
{
    // The part of [from, from + written.size()) of the text that lies in [start, end) goes on the background.
    const auto highlighted = [&](const QString &written, qsizetype from) {
        // The range is made relative to this piece, then clamped; a piece wholly outside it ends
        // with begin equal to stop and gets no span.
        const qsizetype begin = std::clamp<qsizetype>(start - from, 0, written.size());
        const qsizetype stop = std::clamp<qsizetype>(end - from, begin, written.size());
        if (begin == stop)
            return escaped(written);
        return escaped(written.left(begin)) + QStringLiteral("<span style=\"background-color:")
            + background.name(QColor::HexArgb) + QStringLiteral("\">") + escaped(written.mid(begin, stop - begin))
            + QStringLiteral("</span>") + escaped(written.mid(stop));
    };
    QString html;
    qsizetype at = 0;
    for (const TextPiece &piece : TextWithImagesParser::parseText(text)) {
        if (const auto *run = std::get_if<TextRun>(&piece)) {
            html += highlighted(run->text, at);
        } else if (const auto *tag = std::get_if<TagWithText>(&piece); tag && isDrawn(*tag)) {
            // The tag's text begins after the opening tag, which is two brackets longer than its
            // name: a sub tag at 1 has its text at 1 + 3 + 2 = 6.
            html += u'<' + tag->tag + u'>' + highlighted(tag->text, at + tag->tag.size() + 2) + QStringLiteral("</")
                + tag->tag + u'>';
        }
        // Advances for images and undrawn tags as well, so later pieces keep their place in the
        // written text.
        at += TextWithImagesParser::writtenLength(piece);
    }
    return paragraph(html);
}

QString RichTextFormatter::textHtml(const QString &text)
{
    return paragraph(escaped(text));
}

QString RichTextFormatter::numberedHtml(int number, const QString &html, const QColor &numberColor)
{
    // Non-breaking blanks are used because the number stands outside the pre-wrap span, where
    // plain blanks would collapse. The html is added unescaped.
    return QStringLiteral("<span style=\"color:") + numberColor.name(QColor::HexRgb) + QStringLiteral("\">")
        + QString::number(number) + QStringLiteral("&nbsp;&nbsp;</span>") + html;
}

QString RichTextFormatter::escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

bool RichTextFormatter::isOpenableLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool RichTextFormatter::openLink(const QString &url)
{
    // Strict parsing makes a malformed address invalid instead of repairing it, and the system is
    // asked only once isOpenableLink has agreed.
    const QUrl address(url, QUrl::StrictMode);
    return isOpenableLink(address) && QDesktopServices::openUrl(address);
}

} // namespace tavrimo

#include "moc_rich_text_formatter.cpp"
