#pragma once

namespace tavrimo {

// The user's streak as the app frame reads it.
struct Streak {
    int currentStreak = 0;
    bool operator==(const Streak &) const = default;
};

} // namespace tavrimo
