#pragma once

#include "data/device/token_entry.h"
#include "support/await.h"
#include "support/in_memory_key_value_box.h"

namespace testing_support {

// The keychain entry of a data folder whose box is held in memory; by default a new folder's.
struct FolderTokenEntry {
    explicit FolderTokenEntry(bool hadLogin = false) : entry(await(tavrimo::TokenEntry::open(box, hadLogin))) {}

    const QString &key() const { return entry->key(); }
    operator tavrimo::TokenEntry &() { return *entry; }

    tavrimo::InMemoryKeyValueBox box{QStringLiteral("user")};
    std::unique_ptr<tavrimo::TokenEntry> entry;
};

} // namespace testing_support
