// Content text as the views read it: task-image markers, single-level tags and links.
#include "components/rich_text/text_with_images_parser.h"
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
    return 0;
}
