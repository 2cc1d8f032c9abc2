#include "common/texts/text_with_images_parser.h"

#include <QRegularExpression>

namespace tavrimo {

namespace {

void emitText(TextPieces &pieces, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!pieces.empty()) {
        if (auto *run = std::get_if<TextRun>(&pieces.back())) {
            run->text += text;
            return;
        }
    }
    pieces.emplace_back(TextRun{text});
}

QString opening(const QString &name)
{
    return u'<' + name + u'>';
}

const QString kImageMarkerStart = QStringLiteral("<<<image:");

const QRegularExpression &imageMarker()
{
    // ASCII only: a marker name is a file name on the image server.
    static const QRegularExpression marker(QStringLiteral("<<<image:([0-9a-z_]+)>>>"));
    return marker;
}

} // namespace

TextPieces TextWithImagesParser::parseText(const QString &text)
{
    TextPieces pieces;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = imageMarker().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        scanTags(QStringView(text).mid(from, match.capturedStart() - from), pieces);
        pieces.emplace_back(ImageInText{match.captured(1)});
        from = match.capturedEnd();
    }
    scanTags(QStringView(text).mid(from), pieces);
    return pieces;
}

QString TextWithImagesParser::withoutImageMarkers(const QString &text)
{
    if (!text.contains(kImageMarkerStart))
        return text;
    QString cleaned = text;
    cleaned.remove(imageMarker());
    return cleaned;
}

qsizetype TextWithImagesParser::writtenLength(const TextPiece &piece)
{
    if (const auto *run = std::get_if<TextRun>(&piece))
        return run->text.size();
    if (const auto *image = std::get_if<ImageInText>(&piece))
        return kImageMarkerStart.size() + QStringLiteral(">>>").size() + image->name.size();
    const auto &tag = std::get<TagWithText>(piece);
    return QStringLiteral("<></>").size() + 2 * tag.tag.size() + tag.text.size();
}

std::vector<std::pair<qsizetype, qsizetype>> TextWithImagesParser::markupRanges(const QString &text)
{
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    qsizetype at = 0;
    for (const TextPiece &piece : parseText(text)) {
        const qsizetype length = writtenLength(piece);
        if (!std::holds_alternative<TextRun>(piece))
            ranges.emplace_back(at, at + length);
        at += length;
    }
    return ranges;
}

// Read by the plain state table, a "<" that opens no tag would swallow the tag after it, as in the lab norms
// "норма < 0,014, K<sup>+</sup>": a second "<", or a character other than "/" after a tag's text and "<", ends it.
void TextWithImagesParser::scanTags(QStringView text, TextPieces &pieces)
{
    ParseState state = ParseState::text;
    QString buffer;
    QString tagName;
    QString tagText;
    for (const QChar c : text) {
        if (state == ParseState::tagSlashClose && c != u'/') {
            // An opening tag inside another's text, as after "a < b, АД > 90, SpO": the outer one was text,
            // the inner one is read from its first character.
            emitText(pieces, opening(tagName) + tagText);
            state = ParseState::tagOpen;
        }
        switch (state) {
        case ParseState::text:
            if (c == u'<') {
                emitText(pieces, buffer);
                buffer.clear();
                state = ParseState::tagOpen;
            } else {
                buffer += c;
            }
            break;
        case ParseState::tagOpen:
            if (c == u'>') {
                tagName = buffer;
                buffer.clear();
                state = ParseState::tagText;
            } else if (c == u'<') {
                // The earlier "<" was a sign, as in "норма < 0,014, K<sup>+</sup>": this one may open the tag.
                emitText(pieces, u'<' + buffer);
                buffer.clear();
            } else {
                buffer += c;
            }
            break;
        case ParseState::tagText:
            if (c == u'<') {
                tagText = buffer;
                buffer.clear();
                state = ParseState::tagSlashClose;
            } else {
                buffer += c;
            }
            break;
        case ParseState::tagSlashClose:
            state = ParseState::tagClose;
            break;
        case ParseState::tagClose:
            if (c == u'>') {
                if (buffer == tagName) {
                    pieces.emplace_back(TagWithText{tagText, tagName});
                    buffer.clear();
                } else {
                    buffer = opening(tagName) + tagText + QStringLiteral("</") + buffer + u'>';
                }
                state = ParseState::text;
            } else {
                buffer += c;
            }
            break;
        }
    }

    switch (state) {
    case ParseState::text:
        emitText(pieces, buffer);
        break;
    case ParseState::tagOpen:
        emitText(pieces, u'<' + buffer);
        break;
    case ParseState::tagText:
        emitText(pieces, opening(tagName) + buffer);
        break;
    case ParseState::tagSlashClose:
        emitText(pieces, opening(tagName) + tagText + u'<');
        break;
    case ParseState::tagClose:
        emitText(pieces, opening(tagName) + tagText + QStringLiteral("</") + buffer);
        break;
    }
}

} // namespace tavrimo
