#pragma once

#include "components/navigation/navigator.h"
#include "components/theme/theme_accessor.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace testing_support {

// How long a view may take to get where a test waits for it: a loaded 2-core machine can stretch a
// 400 ms transition to seconds, and a wait that times out fails the test.
inline constexpr int kSettleTimeoutMs = 20'000;

// Whether probes look into the children of `object`. Not into a web view's: they belong to the browser engine, which
// is built without run-time type information, and the undefined-behaviour sanitizer takes every call on them for a
// call on a broken object. Nothing of ours is among them.
inline bool probesInto(const QObject *object)
{
    return !object->inherits("QQuickWebEngineView");
}

inline QList<QQuickItem *> probedChildItems(const QQuickItem *item)
{
    return probesInto(item) ? item->childItems() : QList<QQuickItem *>();
}

inline QObjectList probedChildren(const QObject *object)
{
    return probesInto(object) ? object->children() : QObjectList();
}

namespace detail {

// Whether `object`, or an object it owns that is not an item, runs an animation: one with an end, or an
// endless one (a spinner's).
inline bool animates(const QObject *object, bool endless)
{
    if (object->inherits("QQuickAbstractAnimation") && object->property("running").toBool()
        && (object->property("loops").toInt() < 0) == endless)
        return true;
    for (const QObject *child : probedChildren(object)) {
        if (!qobject_cast<const QQuickItem *>(child) && animates(child, endless))
            return true;
    }
    return false;
}

// A spot that has just changed its meaning holds presses for a moment (the kit's PressGuard); a person's click meant
// for the new meaning comes after it, as after a motion.
inline bool moves(const QQuickItem *item)
{
    if (animates(item, false) || (item->inherits("QQuickFlickable") && item->property("moving").toBool())
        || (item->isEnabled() && item->property("holdsPresses").toBool()))
        return true;
    for (const QQuickItem *child : probedChildItems(item)) {
        if (moves(child))
            return true;
    }
    return false;
}

inline bool spins(const QQuickItem *item)
{
    if (!item->isVisible())
        return false;
    if (animates(item, true))
        return true;
    for (const QQuickItem *child : probedChildItems(item)) {
        if (spins(child))
            return true;
    }
    return false;
}

} // namespace detail

// Whether nothing in the window moves: no animation with an end running, no list scrolling, no press held after a
// change of meaning, and no layout waiting for the next frame (until then a column's items can all stand at its top,
// one over another).
inline bool still(const QQuickWindow &window)
{
    return !QQuickTest::qIsPolishScheduled(&window) && !detail::moves(window.contentItem());
}

// Whether a loading indicator is on screen: a shown item runs an endless animation.
inline bool loadingShown(const QQuickWindow &window)
{
    return detail::spins(window.contentItem());
}

// Whether every route that left the navigator is gone from its view (a leaving route is drawn until its exit
// transition's time is up).
inline bool routesSettled(tavrimo::Navigator &navigator)
{
    return navigator.routes()->rowCount() == static_cast<int>(navigator.stack().size());
}

// Whether the colours have finished blending into the current theme.
inline bool coloursSettled(const tavrimo::ThemeAccessor &theme)
{
    return theme.colors() == theme.theme().colors;
}

// Waits until `ready` holds and the window is still, on two looks with the events between them handled: a
// zero-interval timer that starts an animation has then had its turn. False when that never comes.
template <typename Ready>
[[nodiscard]] bool settle(QQuickWindow &window, Ready ready, int timeoutMs = kSettleTimeoutMs)
{
    bool settledBefore = false;
    return QTest::qWaitFor(
        [&] {
            const bool settled = ready() && still(window);
            const bool twice = settled && settledBefore;
            settledBefore = settled;
            return twice;
        },
        timeoutMs);
}

[[nodiscard]] inline bool settle(QQuickWindow &window)
{
    return settle(window, [] { return true; });
}

// Waits until the window has drawn a frame after this call; false when it never does.
[[nodiscard]] inline bool nextFrame(QQuickWindow &window)
{
    bool drawn = false;
    const QMetaObject::Connection connection =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&drawn] { drawn = true; });
    window.update();
    const bool done = QTest::qWaitFor([&] { return drawn; }, kSettleTimeoutMs);
    QObject::disconnect(connection);
    return done;
}

// As above, with the routes that left the navigator gone as well.

template <typename Ready>
[[nodiscard]] bool settleRoutes(QQuickWindow &window, tavrimo::Navigator &navigator, Ready ready)
{
    return settle(window, [&] { return routesSettled(navigator) && ready(); });
}

[[nodiscard]] inline bool settleRoutes(QQuickWindow &window, tavrimo::Navigator &navigator)
{
    return settleRoutes(window, navigator, [] { return true; });
}

} // namespace testing_support
