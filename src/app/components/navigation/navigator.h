#pragma once

#include "components/navigation/route.h"
#include "components/navigation/route_list_model.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace tavrimo {

class NavigatorObserver;

// The stack of open routes, bottom first. It is the one truth about navigation: the view only
// draws it, and observers are told after every change.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator belongs to the app router")
    Q_PROPERTY(QAbstractItemModel *routes READ routes CONSTANT)
    Q_PROPERTY(bool canPop READ canPop NOTIFY stackChanged)
    Q_PROPERTY(bool viewsHeld READ viewsHeld NOTIFY viewsHeldChanged)
public:
    explicit Navigator(QObject *parent = nullptr);
    ~Navigator() override;

    // Observers are told in the order they were added.
    void addObserver(NavigatorObserver &observer);

    // Each returns the future of the new route, completed when that route leaves.
    // Building the route's page may throw; the navigator is then left unchanged.
    QFuture<QVariant> push(std::unique_ptr<Route> route);
    QFuture<QVariant> pushReplacement(std::unique_ptr<Route> route);
    // The new route becomes the only one.
    QFuture<QVariant> pushAndRemoveAll(std::unique_ptr<Route> route);

    // Never pops the only route.
    void pop(const QVariant &result = {});
    // Pops routes until `predicate` holds for the topmost one or one route is left.
    void popUntil(const std::function<bool(const Route &)> &predicate);
    void popToFirst();

    // The platform back action: pops the top route unless it is the only one, a dialog or sheet
    // that may not be dismissed, or a page that handles the action itself.
    Q_INVOKABLE bool maybePop();

    bool canPop() const { return m_stack.size() > 1; }
    std::vector<const Route *> stack() const;
    Route *top() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }

    QAbstractItemModel *routes() { return &m_rendered; }

    // The view hosting the navigator registers itself; the loading overlay needs one.
    Q_INVOKABLE void attachView() { ++m_views; }
    Q_INVOKABLE void detachView() { --m_views; }
    bool hasView() const { return m_views > 0; }

    // While held, the view makes no route's page. Once released, the top route's page is made at once
    // and a page covered by another page after it, a slice per frame. Start-up holds them while it
    // chooses the first screen, so a page covered from the start (the home page under a restored
    // quiz) never holds up the one above it.
    void setViewsHeld(bool held);
    bool viewsHeld() const { return m_viewsHeld; }

signals:
    void stackChanged();
    void viewsHeldChanged();

private:
    std::unique_ptr<Route> takeTop();
    // Takes a route whose page is built.
    Route &install(std::unique_ptr<Route> route);
    // Keeps a route that left drawn until its exit has played, then deletes it.
    void retire(std::unique_ptr<Route> route, int afterMs);
    void updateRoutes(int duration);
    template <typename Notify>
    void notify(Notify notify);

    std::vector<std::unique_ptr<Route>> m_stack;
    std::vector<std::unique_ptr<Route>> m_leaving;
    std::vector<NavigatorObserver *> m_observers;
    RouteListModel m_rendered;
    int m_views = 0;
    bool m_viewsHeld = false;
};

} // namespace tavrimo
