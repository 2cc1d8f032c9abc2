#pragma once

#include <QString>

namespace tavrimo {

// The name a downloaded document is stored under: the last segment of its address when that holds
// a point, else the title (or "document") with ".pdf". Whatever comes from the address or the title
// is made a plain name of the download folder: no path separators or characters file managers refuse,
// no leading point (so never "." or ".."), and at most kMaxPracticeDocumentFileNameLength characters,
// the extension kept.
QString practiceDocumentFileName(const QString &title, const QString &url);

inline constexpr int kMaxPracticeDocumentFileNameLength = 120;

} // namespace tavrimo
