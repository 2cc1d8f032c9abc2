#pragma once

#include "multicases/screens/lists/multi_cases_home_states.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>
#include <functional>

namespace tavrimo {

class MultiCasesHomeCubit;
class MultiCasesHomeLargeCubit;

// The clinical cases tab: one holder for the layout in use, made when first needed. When the window
// crosses the large-layout width the old holder is closed and one of the other layout takes its place;
// what the user chose on the large layout (topic and switches) passes on to the next large holder.
class MultiCasesHomeHolders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the clinical cases assembly")
    // Set by the view from the large-layout rule.
    Q_PROPERTY(bool large READ large WRITE setLarge NOTIFY holderChanged)
    // MultiCasesHomeLargeCubit when large, else MultiCasesHomeCubit; null until `large` is set.
    Q_PROPERTY(QObject *holder READ holder NOTIFY holderChanged)
public:
    struct Factories {
        std::function<MultiCasesHomeCubit *(QObject *parent)> small;
        std::function<MultiCasesHomeLargeCubit *(MultiCasesHomeLargeChoices choices, QObject *parent)> large;
    };

    explicit MultiCasesHomeHolders(Factories factories, QObject *parent = nullptr);
    ~MultiCasesHomeHolders() override;

    bool large() const { return m_large; }
    void setLarge(bool large);
    QObject *holder() const { return m_holder; }

signals:
    void holderChanged();

private:
    void closeHolder();

    Factories m_factories;
    bool m_large = false;
    QPointer<QObject> m_holder;
    QPointer<MultiCasesHomeLargeCubit> m_largeHolder;
    MultiCasesHomeLargeChoices m_choices;
};

} // namespace tavrimo
