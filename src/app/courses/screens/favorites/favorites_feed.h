#pragma once

#include "common/reactive/stream.h"
#include "courses/screens/favorites/favorites_state.h"
#include "domain/entities/course_id.h"

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tavrimo {

class FavoritesRepository;
class MistakesRepository;
class QuestionsRepository;

// The favourites list of both favourites layouts. Loads once the question cache reports a finished
// load (and again on every later one), then follows the watched favourites, learned favourites and
// mistakes of the course. A list computed after a newer one was delivered, after a reload or after
// stop is dropped, so an older list never replaces a newer one.
class FavoritesFeed {
public:
    // None: the course has no favourites.
    using Deliver = std::function<void(std::optional<FavoritesReady>)>;

    struct Services {
        QuestionsRepository &questions;
        FavoritesRepository &favorites;
        MistakesRepository &mistakes;
    };

    FavoritesFeed(Services services, CourseId courseId, Stream<std::monostate> cacheLoaded);
    ~FavoritesFeed();
    FavoritesFeed(const FavoritesFeed &) = delete;
    FavoritesFeed &operator=(const FavoritesFeed &) = delete;

    void start(Deliver deliver);
    void stop();

private:
    struct Shared;
    void reload();

    Services m_services;
    CourseId m_courseId;
    Stream<std::monostate> m_cacheLoaded;
    std::shared_ptr<Shared> m_shared;
    Subscription m_cacheEvents;
    Subscription m_combined;
};

} // namespace tavrimo
