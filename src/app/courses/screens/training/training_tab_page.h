#pragma once

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration>
#include <functional>

namespace tavrimo {

// How one page of the Tests tab is built: a view per layout and the factory of their state holders.
// The factory makes a new holder for the layout, parented to the given place in the view tree.
struct TrainingTabPageDescription {
    using HolderFactory = std::function<QObject *(bool large, QObject *place)>;

    QUrl mobileView;
    QUrl largeView;
    HolderFactory createHolder;

    bool isBuilt() const { return !mobileView.isEmpty() && !largeView.isEmpty() && createHolder; }
};

// A page description as QML sees it. A page that is not built yet shows a placeholder.
class TrainingTabPage final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home page's assembly")
    Q_PROPERTY(bool isBuilt READ isBuilt CONSTANT)
public:
    explicit TrainingTabPage(TrainingTabPageDescription description, QObject *parent = nullptr);

    bool isBuilt() const { return m_description.isBuilt(); }
    Q_INVOKABLE QUrl view(bool large) const;
    // Null when the page is not built.
    Q_INVOKABLE QObject *createHolder(bool large, QObject *place) const;

private:
    TrainingTabPageDescription m_description;
};

} // namespace tavrimo
