#pragma once

#include "components/navigation/route.h"
#include "courses/screens/home/home_page_bloc.h"
#include "courses/screens/home/home_tab.h"
#include "courses/screens/home/on_app_ready_trigger_cubit.h"
#include "domain/entities/course_id.h"

#include <QHash>
#include <QPointer>
#include <QVariantList>
#include <QtQmlIntegration>

namespace tavrimo {

// The "/home" page of a course: its tabs' state, the tab builders, and the actions that run each
// time the tabs become ready. Lives with its route; tabs and their state holders live as long.
class HomePage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home assembly")
    Q_PROPERTY(tavrimo::HomePageBloc *bloc READ bloc CONSTANT)
    // The offered tabs for the navigation: [{icon, label}], in screen order.
    Q_PROPERTY(QVariantList destinations READ destinations NOTIFY destinationsChanged)
    // The streak button that the sidebar and every tab's app bar show, as {view, properties}; null shows none.
    Q_PROPERTY(QVariant streakButton READ streakButton CONSTANT)
public:
    HomePage(CourseId courseId, HomeTabBuilders builders, HomePageBloc *bloc, OnAppReadyTriggerCubit *readyTrigger,
             Page streakButton = {}, QObject *parent = nullptr);

    HomePageBloc *bloc() const { return m_bloc; }
    QVariant streakButton() const;
    QVariantList destinations() const;

    // For views: the page has been built; the tabs of its course are watched from now on.
    Q_INVOKABLE void load();
    // For views: the tab of that HomePages position as {view, properties}, built on first request
    // and then the same for the page's life. The properties hold the streak button as `streakButton`.
    Q_INVOKABLE QVariantMap tab(int page);
    // For views, right after the first frame that follows `readyEntered`. Runs the actions once for a readiness,
    // however often the view asks.
    Q_INVOKABLE void runReadyActions();

    // Stops the tabs' watching and the ready actions; the page is leaving.
    void close();

signals:
    void destinationsChanged();
    // The tabs have become ready after being unknown (not on a tab change or a new tab list).
    void readyEntered();

private:
    void onBlocStateChanged();

    CourseId m_courseId;
    HomeTabBuilders m_builders;
    QPointer<HomePageBloc> m_bloc;
    QPointer<OnAppReadyTriggerCubit> m_readyTrigger;
    Page m_streakButton;
    QHash<int, HomeTab> m_tabs;
    bool m_wasReady = false;
    bool m_readyActionsDue = false;
    QList<HomePages> m_destinationPages;
};

} // namespace tavrimo
