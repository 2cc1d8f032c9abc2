// Content text as the views read it: task-image markers, single-level tags and links, and the
// rich text made of them.
#include "common/texts/text_with_images_parser.h"
#include "components/rich_text/rich_text_formatter.h"
#include "components/rich_text/text_with_links_parser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    tavrimo::TextWithImagesParser::parseText(text);
    tavrimo::TextPieces pieces;
    tavrimo::TextWithImagesParser::scanTags(text, pieces);
    tavrimo::TextWithLinksParser::parseText(text);

    tavrimo::RichTextFormatter::imageTextBlocks(text);
    tavrimo::RichTextFormatter::linksHtml(text, Qt::blue);
    // A highlight from the first two bytes, which may fall outside the text.
    const int start = size > 0 ? int(data[0]) - 8 : 0;
    const int end = size > 1 ? start + int(data[1]) : start;
    tavrimo::RichTextFormatter::highlightedHtml(text, start, end, Qt::yellow);
    tavrimo::RichTextFormatter::contentHighlightHtml(text, start, end, Qt::yellow);
    return 0;
}
