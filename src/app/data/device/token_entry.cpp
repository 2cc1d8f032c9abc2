#include "data/device/token_entry.h"

#include "data/kv/key_value_box.h"

#include <QUuid>

namespace tavrimo {

namespace {

const QString kFolderIdKey = QStringLiteral("data_folder_id");
const QString kAdoptsSharedKey = QStringLiteral("adopts_shared_token");

} // namespace

TokenEntry::TokenEntry(KeyValueBox &box, QString key) : m_box(box), m_key(std::move(key)) {}

QCoro::Task<std::unique_ptr<TokenEntry>> TokenEntry::open(KeyValueBox &box, bool hadLogin)
{
    QString id = box.get(kFolderIdKey).toString();
    if (id.isEmpty()) {
        // The shared entry holds the token of the last login made on any folder. A folder that was logged in when
        // it first met its own entry may be the one whose login that is, so it is to look (a new, empty folder
        // never takes it); it takes it only when the token is its own user's. The mark is written before the id:
        // a start cut short between the two decides the same again.
        if (hadLogin) {
            auto marking = box.put(kAdoptsSharedKey, true);
            co_await std::move(marking);
        }
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        auto storing = box.put(kFolderIdKey, id);
        co_await std::move(storing);
    }
    co_return std::unique_ptr<TokenEntry>(new TokenEntry(box, QStringLiteral("%1-%2").arg(kSharedKey, id)));
}

bool TokenEntry::sharedTokenUnsettled() const
{
    return m_box.get(kAdoptsSharedKey, false).toBool();
}

QCoro::Task<> TokenEntry::settleSharedToken()
{
    return m_box.remove(kAdoptsSharedKey);
}

} // namespace tavrimo
