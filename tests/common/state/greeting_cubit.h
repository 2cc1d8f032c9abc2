#pragma once

#include "common/state/state_holder.h"

#include <QCoroTask>
#include <QtQmlIntegration>
#include <functional>

namespace tavrimo::example {

// The worked example of a state holder: a loading/data/error union, one load operation, and the
// state exposed to QML as `kind` plus one typed property per field. Like every screen's holder it
// is registered with its QML module as an uncreatable type, so views declare a typed property.
struct GreetingLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const GreetingLoading &) const = default;
};

struct GreetingData {
    static constexpr const char *kind = "data";
    QString text;
    bool operator==(const GreetingData &) const = default;
};

struct GreetingError {
    static constexpr const char *kind = "error";
    QString message;
    bool operator==(const GreetingError &) const = default;
};

using GreetingState = std::variant<GreetingLoading, GreetingData, GreetingError>;

class GreetingCubit : public StateHolder<GreetingState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the screen's assembly")
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
public:
    using Fetch = std::function<QCoro::Task<QString>(QString name)>;

    explicit GreetingCubit(Fetch fetch, QObject *parent = nullptr);

    QString text() const;
    QString message() const;

    // For views: starts a load that nobody awaits.
    Q_INVOKABLE void load(const QString &name);
    QCoro::Task<> reload(QString name);

private:
    Fetch m_fetch;
};

} // namespace tavrimo::example
