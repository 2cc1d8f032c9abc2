#pragma once

#include <QString>

namespace tavrimo {

// A search field's text as it is searched. Control characters are invisible in the field and no content
// text holds them, so one pasted along would hide every match: they are dropped, except that a tab or a
// line break, which separates the words around it, becomes a space.
QString searchTextOf(const QString &typed);

} // namespace tavrimo
