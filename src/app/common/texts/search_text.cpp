/*
 * Builds the search text in one pass over the characters; a pasted CR LF pair becomes two spaces,
 * not one.
 */
#include "common/texts/search_text.h"

namespace tavrimo {

QString searchTextOf(const QString &typed)
{
    QString text;
    text.reserve(typed.size());
    for (const QChar c : typed) {
        if (c.category() != QChar::Other_Control)
            text.append(c);
        else if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f')
            text.append(u' ');
    }
    return text;
}

} // namespace tavrimo
