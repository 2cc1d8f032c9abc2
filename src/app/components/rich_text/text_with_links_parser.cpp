/*
 * Cuts text into plain runs and links by searching for the bracket groups in turn, taking each
 * finished link off the front of rest until no further "[[[" is found.
 */
#include "text_with_links_parser.h"

namespace tavrimo {

std::optional<LinkPieces> TextWithLinksParser::parseText(const QString &text)
{
    LinkPieces pieces;
    QStringView rest(text);
    for (qsizetype open = rest.indexOf(u"[[["); open >= 0; open = rest.indexOf(u"[[[")) {
        pieces.emplace_back(TextRun{rest.left(open).toString()});
        // In "a[[[b]]](((c)))" the label spans 4 to 5 and the address 11 to 12.
        const qsizetype labelStart = open + 3;
        const qsizetype labelEnd = rest.indexOf(u"]]]", labelStart);
        if (labelEnd < 0)
            return std::nullopt;
        // The address is looked for after the label, so the scan always moves forward.
        const qsizetype urlOpen = rest.indexOf(u"(((", labelEnd + 3);
        if (urlOpen < 0)
            return std::nullopt;
        const qsizetype urlEnd = rest.indexOf(u")))", urlOpen + 3);
        if (urlEnd < 0)
            return std::nullopt;
        pieces.emplace_back(LinkInText{rest.mid(labelStart, labelEnd - labelStart).toString(),
                                       rest.mid(urlOpen + 3, urlEnd - urlOpen - 3).toString()});
        rest = rest.mid(urlEnd + 3);
        // Blanks after the last link add no run of their own.
        if (rest.trimmed().isEmpty())
            return pieces;
    }
    pieces.emplace_back(TextRun{rest.toString()});
    return pieces;
}

} // namespace tavrimo
