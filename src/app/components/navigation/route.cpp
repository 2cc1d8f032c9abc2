/*
 * Keeps the state of one navigation entry and announces changes to it by signals, mostly only when
 * a value really differs. Times and barrier colour are derived from the kind alone. The page
 * exists only after buildPage has run the stored builder, and the result leaves through one
 * promise, started at construction and finished once, at the latest by the destructor.
 */
#include "components/navigation/route.h"

#include "components/navigation/route_result.h"

namespace tavrimo {

// A sheet is dismissible even when false is passed, and a page kind is not even when true is
// passed; the argument counts for Dialog only.
Route::Route(Kind kind, std::optional<RouteSettings> settings, PageBuilder builder, bool barrierDismissible)
    : m_kind(kind),
      m_settings(std::move(settings)),
      m_builder(std::move(builder)),
      m_barrierDismissible(kind == Kind::Sheet || (kind == Kind::Dialog && barrierDismissible))
{
    m_popped.start();
    m_hiding.setSingleShot(true);
    connect(&m_hiding, &QTimer::timeout, this, [this] { setHolding(true); });
}

// A route always completes, so nobody awaits a route that is gone.
Route::~Route()
{
    complete(QVariant::fromValue(RouteGone{}));
}

int Route::transitionDuration() const
{
    switch (m_kind) {
    case Kind::Push:
        return 400;
    case Kind::CrossFade:
        return 250;
    case Kind::Search:
        return 150;
    case Kind::Instant:
        return 0;
    case Kind::Dialog:
        return 150;
    case Kind::Sheet:
        return 250;
    case Kind::HeroDialog:
        return 150;
    }
    return 0;
}

int Route::reverseTransitionDuration() const
{
    switch (m_kind) {
    case Kind::Search:
        return 100;
    case Kind::Sheet:
        return 200;
    default:
        return transitionDuration();
    }
}

QColor Route::barrierColor() const
{
    switch (m_kind) {
    case Kind::Dialog:
    case Kind::HeroDialog:
        return QColor::fromRgbF(0, 0, 0, 0.54f);
    case Kind::Sheet: {
        QColor grey(0x61, 0x61, 0x61);
        grey.setAlphaF(0.6f);
        return grey;
    }
    default:
        return Qt::transparent;
    }
}

void Route::buildPage()
{
    m_page = m_builder(*this);
}

// A new duration alone is dropped: after (true, 400), a call with (true, 250) keeps 400.
void Route::setCover(bool coveredByPage, int duration)
{
    if (coveredByPage == m_coveredByPage)
        return;
    m_coveredByPage = coveredByPage;
    m_coverDuration = duration;
    emit coverChanged();
}

// Repeated hide calls do not restart the timer, so the first `afterMs` counts. Showing stops the
// timer first, or a pending timeout would hide a visible route again.
void Route::setHidden(bool hidden, int afterMs)
{
    if (!hidden) {
        m_hiding.stop();
        setHolding(false);
    } else if (!holding() && !m_hiding.isActive()) {
        m_hiding.start(afterMs);
    }
}

void Route::setPopping()
{
    if (m_popping)
        return;
    m_popping = true;
    emit poppingChanged();
}

void Route::setCanPop(bool canPop)
{
    if (canPop == m_canPop)
        return;
    m_canPop = canPop;
    emit canPopChanged();
}

void Route::setPopsOnBackAction(bool pops)
{
    if (pops == m_popsOnBackAction)
        return;
    m_popsOnBackAction = pops;
    emit popsOnBackActionChanged();
}

void Route::complete(const QVariant &result)
{
    if (m_completed)
        return;
    // Set before finishing, since finish() may run continuations that call back in here.
    m_completed = true;
    m_popped.addResult(result);
    m_popped.finish();
}

void Route::markContentShown()
{
    if (m_contentShown)
        return;
    m_contentShown = true;
    emit contentShownChanged();
}

} // namespace tavrimo

#include "moc_route.cpp"
