#pragma once

#include "common/state/views_hold.h"

#include <QColor>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tavrimo {

// What a route shows: a QML view created with these initial properties.
struct Page {
    QUrl view;
    QVariantMap properties;
};

class Route;

// Builds a route's page. State holders the page needs are made children of the route, so they
// live exactly as long as it does; a page that handles the back action itself says so on it.
using PageBuilder = std::function<Page(Route &route)>;

struct RouteSettings {
    QString name;
    QVariant arguments;
};

// One entry of the navigator: a page, dialog or sheet with its transition and barrier.
// A route made without settings has no name. It holds the views of its page's state holders while the
// page is hidden (see ViewsHold).
class Route : public QObject, public ViewsHold {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Routes are made by the route generator")
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QUrl view READ view CONSTANT)
    Q_PROPERTY(QVariantMap viewProperties READ viewProperties CONSTANT)
    Q_PROPERTY(int transitionDuration READ transitionDuration CONSTANT)
    Q_PROPERTY(int reverseTransitionDuration READ reverseTransitionDuration CONSTANT)
    Q_PROPERTY(QColor barrierColor READ barrierColor CONSTANT)
    Q_PROPERTY(bool coveredByPage READ coveredByPage NOTIFY coverChanged)
    Q_PROPERTY(int coverDuration READ coverDuration NOTIFY coverChanged)
    Q_PROPERTY(bool popping READ popping NOTIFY poppingChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY canPopChanged)
    Q_PROPERTY(bool popsOnBackAction READ popsOnBackAction WRITE setPopsOnBackAction NOTIFY popsOnBackActionChanged)
public:
    enum class Kind {
        Push, // slides in from the right
        CrossFade, // fades in
        Search, // fades in and out quickly
        Instant, // no transition
        Dialog, // centred over a dark barrier
        Sheet, // slides up from the bottom edge over a grey barrier
        HeroDialog, // fades in over a dark barrier, a page route nevertheless
    };
    Q_ENUM(Kind)

    Route(Kind kind, std::optional<RouteSettings> settings, PageBuilder builder, bool barrierDismissible = true);
    ~Route() override;

    Kind kind() const { return m_kind; }
    QString name() const { return m_settings ? m_settings->name : QString(); }
    // Page routes take the place of the screen; dialogs and sheets sit on top of it.
    bool isPageRoute() const { return m_kind != Kind::Dialog && m_kind != Kind::Sheet; }
    // Whether its page, once in place, hides every route below it: a hero dialog's dimmed barrier lets the
    // page below show through.
    bool hidesRoutesBelow() const { return isPageRoute() && m_kind != Kind::HeroDialog; }
    // Whether the user may close this dialog or sheet without answering it.
    bool barrierDismissible() const { return m_barrierDismissible; }

    int transitionDuration() const;
    int reverseTransitionDuration() const;
    QColor barrierColor() const;

    // Builds the page; called once, when the route is installed. Errors reach whoever pushed it.
    void buildPage();
    QUrl view() const { return m_page.view; }
    QVariantMap viewProperties() const { return m_page.properties; }

    bool coveredByPage() const { return m_coveredByPage; }
    int coverDuration() const { return m_coverDuration; }
    void setCover(bool coveredByPage, int duration);

    // Out of sight under a page that hides it: its page's views wait (see ViewsHold). A route becomes hidden
    // once the page above has played its `afterMs` transition, and shown again at once.
    bool hidden() const { return holding(); }
    void setHidden(bool hidden, int afterMs);

    bool popping() const { return m_popping; }
    void setPopping();

    // Whether there is a route below this one to go back to.
    bool canPop() const { return m_canPop; }
    void setCanPop(bool canPop);

    bool popsOnBackAction() const { return m_popsOnBackAction; }
    void setPopsOnBackAction(bool pops);

    // Completes once, when the route leaves the navigator: with the pop result, else with none; a route
    // destroyed before it left completes with RouteGone (see route_result.h).
    QFuture<QVariant> popped() const { return m_popped.future(); }
    void complete(const QVariant &result);

    // The view calls this once it shows what the page is for (RouteView.contentShown).
    Q_INVOKABLE void markContentShown();
    bool contentShown() const { return m_contentShown; }

    // The view calls this when the user taps the barrier or drags a sheet away; only routes
    // whose barrier dismisses them close.
    Q_INVOKABLE void dismiss() { emit dismissRequested(); }
    // The page's back button: the platform back action, taken only while this route is on top.
    Q_INVOKABLE void goBack() { emit backRequested(); }

signals:
    void coverChanged();
    void poppingChanged();
    void popsOnBackActionChanged();
    void contentShownChanged();
    void canPopChanged();
    void dismissRequested();
    void backRequested();
    // The back action was refused because the page asked to handle it itself.
    void backActionRefused();

private:
    Kind m_kind;
    std::optional<RouteSettings> m_settings;
    PageBuilder m_builder;
    bool m_barrierDismissible;
    Page m_page;
    bool m_coveredByPage = false;
    int m_coverDuration = 0;
    QTimer m_hiding;
    bool m_popping = false;
    bool m_canPop = false;
    bool m_popsOnBackAction = true;
    QPromise<QVariant> m_popped;
    bool m_completed = false;
    bool m_contentShown = false;
};

} // namespace tavrimo
