#pragma once

#include <QLatin1StringView>

// The error codes of the secure-storage channel, agreed between the keychain plugin and the
// token store.
namespace channels::secure_storage {

// A read found the entry, but its bytes are not the text that was written: of no use to anyone.
inline constexpr QLatin1StringView kUnreadableEntry{"unreadable_entry"};
// Any failure of the store itself (no session bus, locked, busy, access denied, no store): the entry
// may be fine.
inline constexpr QLatin1StringView kStoreError{"keychain-error"};
// No store can be reached from this process (no session bus): asking again finds none.
inline constexpr QLatin1StringView kNoStore{"keychain-missing"};

} // namespace channels::secure_storage
