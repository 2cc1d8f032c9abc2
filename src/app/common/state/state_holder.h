#pragma once

#include "common/state/load_token.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace tavrimo {

// What every state holder shows to QML: the kind of its current state. Each holder adds typed
// properties for the fields of its states, notified by stateChanged; a list has a signal of its own.
// Under a held ViewsHold (its page hidden by another) the views wait: see announceState.
class StateHolderBase : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString kind READ kind NOTIFY stateChanged)
public:
    explicit StateHolderBase(QObject *parent = nullptr);
    ~StateHolderBase() override;

    // The name of the current state's case, e.g. "loading" or "data".
    virtual QString kind() const = 0;
    bool isClosed() const { return m_generation->closed; }

    // After close the state never changes again and running loads are dropped.
    Q_INVOKABLE virtual void close();

signals:
    // For views, and for what only they show (lists, row models).
    void stateChanged();
    // At once, also while the views wait: for logic that acts on the state rather than shows it.
    void latestStateChanged();

protected:
    // Starts a load and supersedes every earlier one.
    LoadToken startLoad();

    // Tells of a new state: logic at once, views too unless a hold over the holder is held. The first change
    // (a load landing) reaches the views at once even then, so a page made while hidden (the home page under a
    // quiz restored at start-up) is made whole before it is shown; the later ones wait, and the views take the
    // latest state once when the hold is released.
    void announceState();

    // After a change of state `changed` is emitted only when `read` gives another list than before:
    // a view rebuilds the delegates of the lists that changed, not of every list.
    template <typename List, typename Reader, typename Holder>
    void notifyListSeparately(List (Reader::*read)() const, void (Holder::*changed)())
    {
        auto *holder = static_cast<Holder *>(this);
        // The list last announced.
        auto kept = std::make_shared<List>(std::invoke(read, holder));
        connect(this, &StateHolderBase::stateChanged, this, [holder, kept, read, changed] {
            auto now = std::invoke(read, holder);
            if (now == *kept)
                return;
            *kept = std::move(now);
            std::invoke(changed, holder);
        });
    }

private:
    friend class ViewsHold;
    void showLatestState();

    std::shared_ptr<LoadToken::Generation> m_generation = std::make_shared<LoadToken::Generation>();
    bool m_shownAChange = false;
    bool m_viewsWaiting = false;
};

// A holder's class names its base through this, so moc records StateHolderBase: the templates in between add no
// meta-object, and the QML tools, which cannot resolve a template's name, would otherwise miss `kind`. The name
// is qualified because they do not look names up in the namespace either.
#ifdef Q_MOC_RUN
#define TAVRIMO_STATE_HOLDER(...) tavrimo::StateHolderBase
#else
#define TAVRIMO_STATE_HOLDER(...) __VA_ARGS__
#endif

// Each case of a state names itself: `static constexpr const char *kind = "data";`.
template <typename Case>
requires requires
{
    Case::kind;
}
QString stateKind(const Case &)
{
    return QString::fromLatin1(Case::kind);
}

template <typename... Cases>
QString stateKind(const std::variant<Cases...> &state)
{
    return std::visit([](const auto &current) { return stateKind(current); }, state);
}

// A holder of one immutable state value: a case struct or a std::variant of case structs,
// compared by value.
template <typename State>
class StateHolder : public StateHolderBase {
public:
    explicit StateHolder(State initial, QObject *parent = nullptr)
        : StateHolderBase(parent),
          m_state(std::move(initial))
    {
    }

    const State &state() const { return m_state; }
    QString kind() const final { return stateKind(m_state); }

protected:
    // Replaces the state; a state equal to the current one, or any state after close, is ignored.
    void emitState(State next)
    {
        if (isClosed() || next == m_state)
            return;
        m_state = std::move(next);
        announceState();
    }

private:
    State m_state;
};

} // namespace tavrimo
