#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

namespace tavrimo {

class KeyValueBox;

// Which keychain entry holds the login token of this data folder. The keychain is the desktop user's, shared by
// every data folder they run the application on; each folder keeps its own id and its token under an entry named
// by it, so a second folder starts logged out and its logout leaves the first folder's login alone.
class TokenEntry {
public:
    // The entry that every data folder shared before each had its own.
    static constexpr char kSharedKey[] = "token";

    // The entry of the folder whose box is `box`. A folder without an id is given one here, stored before anyone
    // can write a token under it. `hadLogin`: the folder held a logged-in user before it had an id, so it is an
    // installation from the time of the shared entry.
    static QCoro::Task<std::unique_ptr<TokenEntry>> open(KeyValueBox &box, bool hadLogin);

    const QString &key() const { return m_key; }
    // Whether this folder has yet to learn if the shared entry holds its login.
    bool sharedTokenUnsettled() const;
    // It has learned it: the shared entry is not looked at again.
    QCoro::Task<> settleSharedToken();

private:
    TokenEntry(KeyValueBox &box, QString key);

    KeyValueBox &m_box;
    QString m_key;
};

} // namespace tavrimo
