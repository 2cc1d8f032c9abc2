/*
 * Rebuilds content text from its parsed pieces, with only runs and tag texts put in capitals.
 */
#include "upper_cased_content.h"

#include "common/texts/text_with_images_parser.h"

namespace tavrimo {

QString upperCasedContent(const QString &content)
{
    QString out;
    // Only a first guess, as some letters grow: ß becomes SS.
    out.reserve(content.size());
    for (const TextPiece &piece : TextWithImagesParser::parseText(content)) {
        if (const auto *run = std::get_if<TextRun>(&piece)) {
            out += run->text.toUpper();
        } else if (const auto *image = std::get_if<ImageInText>(&piece)) {
            out += QStringLiteral("<<<image:") + image->name + QStringLiteral(">>>");
        } else {
            const auto &tag = std::get<TagWithText>(piece);
            // The tag name keeps its case because the formatter's isDrawn matches lower-case names
            // only.
            out += u'<' + tag.tag + u'>' + tag.text.toUpper() + QStringLiteral("</") + tag.tag + u'>';
        }
    }
    return out;
}

} // namespace tavrimo
