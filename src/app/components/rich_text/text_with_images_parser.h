#pragma once

#include "text_pieces.h"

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
};

} // namespace tavrimo
