#include "multicases/data/multi_case_search.h"

#include "common/texts/text_with_images_parser.h"

#include <algorithm>

namespace tavrimo {

namespace {

constexpr int kSnippetWindow = 70;
constexpr int kSnippetLead = 35;
const QString kSnippetEllipsis = QStringLiteral("...");

} // namespace

// Case-insensitive per UTF-16 unit, so an index in the folded text is the same in the original
// (lower-casing a whole text may change its length).
std::optional<CaseSnippet> cutCaseSnippet(const QString &text, const QString &query)
{
    const int matchStart = int(text.indexOf(query, 0, Qt::CaseInsensitive));
    if (query.isEmpty() || matchStart < 0)
        return std::nullopt;
    const int matchEnd = matchStart + int(query.size());
    const int length = int(text.size());
    int from = 0;
    int to = 0;
    if (query.size() > kSnippetWindow) {
        from = matchStart;
        to = matchEnd;
    } else if (matchStart == 0) {
        to = std::min(kSnippetWindow, length);
    } else {
        from = std::max(matchStart - kSnippetLead, 0);
        to = std::min(from + kSnippetWindow, length);
        if (to == length)
            from = std::max(to - kSnippetWindow, 0);
    }
    if (from > 0) {
        const int space = int(text.indexOf(QLatin1Char(' '), from));
        from = space < 0 ? matchStart : std::min(space, matchStart);
    }
    if (to < length) {
        const int space = int(text.lastIndexOf(QLatin1Char(' '), to));
        to = std::max(space, matchEnd);
    }
    // Half a tag or marker would show its markup as letters: a cut inside one takes the whole of it.
    for (const auto &[begin, end] : TextWithImagesParser::markupRanges(text)) {
        if (begin < from && from < end)
            from = int(begin);
        if (begin < to && to < end)
            to = int(end);
    }
    const bool cutStart = from > 0;
    const bool cutEnd = to < length;
    CaseSnippet snippet;
    const int shift = cutStart ? int(kSnippetEllipsis.size()) - from : 0;
    snippet.text =
        (cutStart ? kSnippetEllipsis : QString()) + text.mid(from, to - from) + (cutEnd ? kSnippetEllipsis : QString());
    snippet.start = matchStart + shift;
    snippet.end = matchEnd + shift;
    return snippet;
}

MultiCaseSearchIndex::MultiCaseSearchIndex(MultiCaseList cases) : m_cases(std::move(cases))
{
    if (!m_cases)
        return;
    m_entries.reserve(m_cases->size());
    for (const MultiCaseInfo &info : *m_cases) {
        const MultiCaseDescription &d = info.description;
        Entry entry{&info, {}};
        for (const QString *text : {&d.situation, &d.complaints, &d.historyOfDisease, &d.status, &d.historyOfLife})
            entry.texts.push_back(TextWithImagesParser::withoutImageMarkers(*text));
        for (const auto &extra : d.additionalConditions)
            entry.texts.push_back(TextWithImagesParser::withoutImageMarkers(extra.text));
        m_entries.push_back(std::move(entry));
    }
}

// The diagnosis is tried after each text that misses, so a diagnosis that holds the query wins
// over every text but the first: the result shows where the case first matched in that order.
std::vector<FoundMultiCase> MultiCaseSearchIndex::search(const QString &query) const
{
    std::vector<FoundMultiCase> hits;
    if (query.trimmed().isEmpty())
        return hits;
    for (const Entry &entry : m_entries) {
        const std::optional<QString> &diagnosis = entry.multiCase->diagnosis;
        const bool inDiagnosis = diagnosis && diagnosis->contains(query, Qt::CaseInsensitive);
        const QString *found = nullptr;
        for (const QString &text : entry.texts) {
            if (text.contains(query, Qt::CaseInsensitive))
                found = &text;
            if (found || inDiagnosis)
                break;
        }
        const TextFoundType type = found ? TextFoundType::description : TextFoundType::diagnosis;
        if (!found && inDiagnosis)
            found = &*diagnosis;
        if (!found)
            continue;
        if (std::optional<CaseSnippet> snippet = cutCaseSnippet(*found, query))
            hits.push_back({std::shared_ptr<const MultiCaseInfo>(m_cases, entry.multiCase), std::move(snippet->text),
                            snippet->start, snippet->end, type});
    }
    return hits;
}

} // namespace tavrimo
