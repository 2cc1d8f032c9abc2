#pragma once

// What the secure-storage channel's two sides agree on: its name and its error codes.
namespace engine::secure_storage {

inline constexpr char kChannel[] = "tavrimo/secure_storage";
// A read found the entry but could not read it back; the entry is of no use to anyone.
inline constexpr char kUnreadableEntry[] = "unreadable_entry";
// Any other failure of the store (locked, access denied, no store): the entry may be fine.
inline constexpr char kStoreError[] = "keychain-error";

} // namespace engine::secure_storage
