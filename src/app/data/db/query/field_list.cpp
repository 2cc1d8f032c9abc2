#include "data/db/query/field_list.h"

namespace tavrimo::field_list_detail {

// Row fields are the camel-case forms of their column names ("is_dirty" is isDirty).
QString camelCase(const char *snakeName)
{
    QString field;
    bool upper = false;
    for (const char *p = snakeName; *p; ++p) {
        if (*p == '_') {
            upper = true;
            continue;
        }
        field += upper ? QChar::fromLatin1(*p).toUpper() : QChar::fromLatin1(*p);
        upper = false;
    }
    return field;
}

} // namespace tavrimo::field_list_detail
