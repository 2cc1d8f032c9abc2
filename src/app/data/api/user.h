#pragma once

#include <QString>

namespace tavrimo {

// The account the stored token belongs to.
struct User {
    qint64 userId = 0;
    QString email;

    bool operator==(const User &) const = default;
};

} // namespace tavrimo
