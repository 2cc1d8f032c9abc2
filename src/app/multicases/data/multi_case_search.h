#pragma once

#include "multicases/domain/multi_cases.h"

#include <optional>
#include <vector>

namespace tavrimo {

struct CaseSnippet {
    QString text;
    // The match inside `text`, end exclusive.
    int start = 0;
    int end = 0;
    bool operator==(const CaseSnippet &) const = default;
};

// A short piece of `text` around the first case-insensitive match of `query`, cut at spaces
// where it can be, never inside a tag or an image marker, and marked "..." where it was cut;
// absent when `text` does not hold it.
std::optional<CaseSnippet> cutCaseSnippet(const QString &text, const QString &query);

// The texts of the cases prepared once for every later query: image markers removed.
class MultiCaseSearchIndex {
public:
    explicit MultiCaseSearchIndex(MultiCaseList cases = {});

    // Hits in the cases' order; none for a blank query.
    std::vector<FoundMultiCase> search(const QString &query) const;

private:
    struct Entry {
        const MultiCaseInfo *multiCase = nullptr;
        // Situation, complaints, history of disease, status, history of life, then each
        // additional section's text.
        std::vector<QString> texts;
    };

    MultiCaseList m_cases;
    std::vector<Entry> m_entries;
};

} // namespace tavrimo
