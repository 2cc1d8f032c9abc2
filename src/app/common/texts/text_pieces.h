#pragma once

#include <QHash>
#include <QString>

#include <variant>
#include <vector>

namespace tavrimo {

// A plain run of content text.
struct TextRun {
    QString text;
    bool operator==(const TextRun &) const = default;
};

// A task-image marker standing in the text.
struct ImageInText {
    QString name;
    bool operator==(const ImageInText &) const = default;
};

// The text between an opening and a matching closing tag, e.g. "2" of "<sub>2</sub>".
struct TagWithText {
    QString text;
    QString tag;
    bool operator==(const TagWithText &) const = default;
    // Found by argument lookup only, so it never hides the other overloads of the namespace's callers.
    friend size_t qHash(const TagWithText &piece, size_t seed = 0) { return qHashMulti(seed, piece.text, piece.tag); }
};

struct LinkInText {
    QString text;
    QString url;
    bool operator==(const LinkInText &) const = default;
};

using TextPiece = std::variant<TextRun, ImageInText, TagWithText>;
using TextPieces = std::vector<TextPiece>;

using LinkPiece = std::variant<TextRun, LinkInText>;
using LinkPieces = std::vector<LinkPiece>;

} // namespace tavrimo
