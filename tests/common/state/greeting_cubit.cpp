/*
 * Loads a greeting through the fetch it was given and shows it as a loading, data or error state.
 * The load method starts reload without awaiting it; reload takes a token, emits loading, awaits
 * the fetch and emits the outcome only while its token is current. The getters read the current
 * state and give an empty string when it has no such field.
 */
#include "state/greeting_cubit.h"

#include "common/async/run_detached.h"

namespace tavrimo::example {

GreetingCubit::GreetingCubit(Fetch fetch, QObject *parent)
    : StateHolder(GreetingLoading{}, parent),
      m_fetch(std::move(fetch))
{
}

QString GreetingCubit::text() const
{
    const auto *data = std::get_if<GreetingData>(&state());
    return data ? data->text : QString();
}

QString GreetingCubit::message() const
{
    const auto *error = std::get_if<GreetingError>(&state());
    return error ? error->message : QString();
}

void GreetingCubit::load(const QString &name)
{
    runDetached(reload(name), QStringLiteral("greeting load"));
}

// Takes the name by value because the coroutine may outlast its caller, and a reference could
// dangle after the first suspension.
QCoro::Task<> GreetingCubit::reload(QString name)
{
    const LoadToken load = startLoad();
    emitState(GreetingLoading{});
    // Copied: the holder may be gone when the fetch ends, and only the token may be asked then.
    const Fetch fetch = m_fetch;
    try {
        auto fetching = fetch(name);
        const QString greeting = co_await std::move(fetching);
        if (load.isCurrent())
            emitState(GreetingData{greeting});
    } catch (const std::exception &error) {
        // The error of a superseded load is dropped just like its result.
        if (load.isCurrent())
            emitState(GreetingError{QString::fromUtf8(error.what())});
    }
}

} // namespace tavrimo::example

#include "moc_greeting_cubit.cpp"
