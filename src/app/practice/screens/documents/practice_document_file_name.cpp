/*
 * Turns a document's address or title into a file name of limited length. The last segment of the
 * address is tried first and the title is the fallback; both are trimmed, have refused characters
 * replaced and lose leading points. The cap comes last, so it measures the final name with its
 * extension.
 */
#include "practice/screens/documents/practice_document_file_name.h"

#include <QUrl>

namespace tavrimo {

namespace {

// An extension longer than this is part of the name, not a type the file manager would go by.
constexpr int kMaxKeptExtensionLength = 16;

bool isRefused(QChar c)
{
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    return refused.contains(c) || c.category() == QChar::Other_Control;
}

QString withRefusedReplaced(QString text)
{
    for (QChar &c : text) {
        if (isRefused(c))
            c = u'_';
    }
    return text;
}

QString withoutLeadingPoints(const QString &name)
{
    qsizetype start = 0;
    while (start < name.size() && (name[start] == u'.' || name[start].isSpace()))
        ++start;
    return name.mid(start);
}

QString cut(QString text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    text.truncate(length);
    // A cut inside a surrogate pair would leave half a character, so the lone first half goes too.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text.trimmed();
}

QString capped(const QString &name)
{
    if (name.size() <= kMaxPracticeDocumentFileNameLength)
        return name;
    const qsizetype point = name.lastIndexOf(u'.');
    // The length includes the point. A 130-character name ending in .pdf has its stem cut to 116,
    // which with the 4 kept gives 120.
    const qsizetype extensionLength = point < 0 ? 0 : name.size() - point;
    if (extensionLength == 0 || extensionLength > kMaxKeptExtensionLength)
        return cut(name, kMaxPracticeDocumentFileNameLength);
    return cut(name.left(point), kMaxPracticeDocumentFileNameLength - extensionLength) + name.mid(point);
}

QString lastPathSegment(const QString &url)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid())
        return {};
    // Split before decoding, so an encoded slash stays inside its segment (and is replaced below).
    const QString path = address.path(QUrl::FullyEncoded);
    if (path.isEmpty())
        return {};
    // For a%2Fb.pdf this gives a/b.pdf, which later becomes a_b.pdf; a path ending in a slash
    // gives an empty segment.
    return QUrl::fromPercentEncoding(path.section(u'/', -1).toUtf8());
}

} // namespace

QString practiceDocumentFileName(const QString &title, const QString &url)
{
    const QString segment = lastPathSegment(url);
    if (segment.contains(u'.')) {
        const QString name = withoutLeadingPoints(withRefusedReplaced(segment.trimmed()));
        // A segment such as .. has nothing left after stripping, and the title is used instead.
        if (!name.isEmpty())
            return capped(name);
    }
    QString stem = withoutLeadingPoints(withRefusedReplaced(title.trimmed()));
    if (stem.isEmpty())
        stem = QStringLiteral("document");
    return capped(stem + QStringLiteral(".pdf"));
}

} // namespace tavrimo
