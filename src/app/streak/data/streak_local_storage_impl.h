#pragma once

#include "streak/domain/streak_local_storage.h"

namespace tavrimo {

class KeyValueBox;

// The key of the last status message shown, under "last_dialog" in the box "streak_box".
class StreakLocalStorageImpl final : public StreakLocalStorage {
public:
    explicit StreakLocalStorageImpl(KeyValueBox &box);

    std::optional<QString> getLastDialogKey() const override;
    QCoro::Task<> saveLastDialogKey(QString key) override;

private:
    KeyValueBox &m_box;
};

} // namespace tavrimo
