#pragma once

#include <QString>
#include <optional>

namespace tavrimo {

// What the document viewer shows: the document once downloaded, or why it cannot be shown.
struct PracticeDocumentViewerState {
    static constexpr const char *kind = "viewer";

    std::optional<QString> file;
    std::optional<QString> error;
    // Known once the viewer has rendered the document.
    std::optional<int> totalPages;
    // 0-based.
    int currentPage = 0;
    bool sharing = false;
    // Present for one state after a share failed.
    std::optional<QString> shareError;

    bool operator==(const PracticeDocumentViewerState &) const = default;
};

} // namespace tavrimo
