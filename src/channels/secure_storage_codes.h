#pragma once

#include <QLatin1StringView>

// The error codes of the secure-storage channel, agreed between the keychain plugin and the
// token store.
namespace channels::secure_storage {

// A read found the entry, but its bytes are not the text that was written: of no use to anyone.
inline constexpr QLatin1StringView kUnreadableEntry{"unreadable_entry"};
// Any other failure of the store itself (busy, no store service): the entry may be fine.
inline constexpr QLatin1StringView kStoreError{"keychain-error"};
// No store can be reached from this process (no session bus, or it has gone): asking again finds none.
inline constexpr QLatin1StringView kNoStore{"keychain-missing"};
// The store is locked or refused access, and the person did not unlock it when asked: the entry may be fine,
// and asking again would only ask them again.
inline constexpr QLatin1StringView kLockedStore{"keychain-locked"};

} // namespace channels::secure_storage
