#pragma once

#include "common/texts/text_pieces.h"

#include <optional>

namespace tavrimo {

// Splits content text into runs and links written "[[[label]]](((address)))".
class TextWithLinksParser {
public:
    // None when a "[[[" is not followed by "]]]", "(((" and ")))".
    static std::optional<LinkPieces> parseText(const QString &text);
};

} // namespace tavrimo
