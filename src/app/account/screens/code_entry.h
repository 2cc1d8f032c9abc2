#pragma once

#include <QString>
#include <optional>

namespace tavrimo {

// The six-digit code field shared by the screens that take a mailed code. Up to six decimal digits are
// taken, an emptied field too; anything else leaves the entry as it was. An error stays while the user types.
struct CodeEntry {
    static constexpr qsizetype kLength = 6;

    QString code;
    std::optional<QString> error;
    bool sendEnabled = false;

    bool operator==(const CodeEntry &) const = default;

    void change(const QString &text);
    // Enter judges the length; it never sends.
    void submit(const QString &text);
    // The server refused the code: the button waits for an edit.
    void reject(const QString &message);
    // The check failed on the way or on the server: the same code may be sent again.
    void failRequest(const QString &message);
    // The code as a number, leading zeros dropped; none unless it is all digits.
    std::optional<int> value() const;

private:
    bool take(const QString &text);
};

} // namespace tavrimo
