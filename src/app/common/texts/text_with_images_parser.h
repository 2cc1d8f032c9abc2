#pragma once

#include "common/texts/text_pieces.h"

#include <utility>

namespace tavrimo {

// States of the tag scanner, in this order.
enum class ParseState { text, tagOpen, tagText, tagSlashClose, tagClose };

// Splits content text into runs, task-image markers and single-level tags. Never fails:
// whatever is not a complete marker or tag stays literal text.
class TextWithImagesParser {
public:
    static TextPieces parseText(const QString &text);
    // The tag scanner alone, appending to `pieces` (joined onto a trailing run).
    static void scanTags(QStringView text, TextPieces &pieces);
    // How many characters of the text a piece was read from: a run is the text as written.
    static qsizetype writtenLength(const TextPiece &piece);
    // The text with its task-image markers taken out, the rest as written.
    static QString withoutImageMarkers(const QString &text);
    // Where the text's markers and tags lie, [begin, end) in its characters, in text order.
    static std::vector<std::pair<qsizetype, qsizetype>> markupRanges(const QString &text);
};

} // namespace tavrimo
