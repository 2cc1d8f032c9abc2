#pragma once

#include <QLatin1StringView>

// The error codes of the secure-storage channel, agreed between the keychain plugin and the
// token store.
namespace channels::secure_storage {

// A read found the entry but could not read it back; the entry is of no use to anyone.
inline constexpr QLatin1StringView kUnreadableEntry{"unreadable_entry"};
// Any other failure of the store (locked, access denied, no store): the entry may be fine.
inline constexpr QLatin1StringView kStoreError{"keychain-error"};

} // namespace channels::secure_storage
