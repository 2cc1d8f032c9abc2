#pragma once

#include "support/settle.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// The shown item under `root` for which `matches` holds; among several, the one drawn last (the top route's).
template <typename Matches>
QQuickItem *shownItemWhere(QQuickItem *root, const Matches &matches)
{
    if (!root || !root->isVisible())
        return nullptr;
    const QList<QQuickItem *> children = probedChildItems(root);
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *found = shownItemWhere(*it, matches))
            return found;
    }
    return matches(root) ? root : nullptr;
}

// The shown item of that name under `root`; among several, the one drawn last (the top route's).
inline QQuickItem *shownItem(QQuickItem *root, const QString &name)
{
    return shownItemWhere(root, [&name](const QQuickItem *item) { return item->objectName() == name; });
}

// Whether `item` goes by `key` for a person or a test: its object name, the text, title or label it shows, or
// the name it gives assistive tools.
inline bool goesBy(const QQuickItem *item, const QString &key)
{
    if (item->objectName() == key)
        return true;
    for (const char *property : {"text", "title", "label", "accessibleName"}) {
        const QVariant value = item->property(property);
        if (value.metaType() == QMetaType::fromType<QString>() && value.toString() == key)
            return true;
    }
    // Accessible.name is kept by an object attached to the item, one of its children.
    const QObjectList children = probedChildren(item);
    return std::any_of(children.begin(), children.end(), [&key](const QObject *child) {
        return child->inherits("QQuickAccessibleAttached") && child->property("name").toString() == key;
    });
}

// The shown item under `root` that goes by `key` (see goesBy); among several, the one drawn last.
inline QQuickItem *shownItemBy(QQuickItem *root, const QString &key)
{
    return shownItemWhere(root, [&key](const QQuickItem *item) { return goesBy(item, key); });
}

// Whether the middle of `item`'s width lies inside the window and every clipping item around it: not on a pager's
// neighbouring page, laid out beside the one in view. Below the fold counts as in sight, as the wheel gets there.
inline bool acrossInSight(const QQuickItem *item)
{
    const qreal middle = item->width() / 2;
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        const qreal x = item->mapToItem(around, QPointF(middle, 0)).x();
        if ((around->clip() || !around->parentItem()) && (x < 0 || x >= around->width()))
            return false;
    }
    return true;
}

// Whether the whole of `item` is in sight: inside the window and every clipping item around it (a scroll view, a row
// that scrolls sideways).
inline bool wholeInSight(const QQuickItem *item)
{
    const QRectF rect(0, 0, item->width(), item->height());
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (around->clip() || !around->parentItem()) {
            const QRectF seen = item->mapRectToItem(around, rect);
            if (seen.top() < -0.5 || seen.bottom() > around->height() + 0.5 || seen.left() < -0.5
                || seen.right() > around->width() + 0.5)
                return false;
        }
    }
    return true;
}

// The opacity `item` is drawn with, its ancestors' included.
inline qreal drawnOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// The nearest scroll view around `item` that a person can scroll: one that has more content than it shows and
// takes the wheel.
inline QQuickItem *scrollViewAround(const QQuickItem *item)
{
    for (QQuickItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->inherits("QQuickFlickable") && ancestor->property("interactive").toBool()
            && ancestor->property("contentHeight").toReal() > ancestor->height() + 0.5)
            return ancestor;
    }
    return nullptr;
}

// How long a person takes from one notch of the wheel to the next.
inline constexpr int kWheelNotchMs = 50;

// Turns the mouse wheel one notch over `view`, up or down, as a person does; false when the window never settles.
// A high-resolution wheel or a touchpad sends a notch in smaller steps: `angle` is one of them (120 is a notch).
[[nodiscard]] inline bool turnWheel(QQuickWindow &window, QQuickItem *view, bool up, int angle = 120)
{
    const QPointF over = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
    QWheelEvent wheel(over, window.mapToGlobal(over), QPoint(), QPoint(0, up ? angle : -angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // On the clock of QTest's mouse events, a notch later than the last: a view ignores a wheel event that is
    // no later than the one before, as it cannot tell its speed.
    QTest::lastMouseTimestamp += kWheelNotchMs;
    wheel.setTimestamp(QTest::lastMouseTimestamp);
    QCoreApplication::sendEvent(&window, &wheel);
    return settle(window);
}

// Turns the mouse wheel over the scroll view around `item` until the item's centre is in its sight, as a
// person scrolls to what they want to click; false when the wheel never gets it there.
[[nodiscard]] inline bool wheelIntoView(QQuickWindow &window, QQuickItem *item)
{
    const QPointer<QQuickItem> alive(item);
    for (int turn = 0; turn < 100 && alive; ++turn) {
        QQuickItem *view = scrollViewAround(item);
        if (!view)
            return true;
        const qreal centre = view->mapFromItem(item, QPointF(0, item->height() / 2)).y();
        if (centre >= 0 && centre <= view->height())
            return true;
        const qreal before = view->property("contentY").toReal();
        if (!turnWheel(window, view, centre < 0) || view->property("contentY").toReal() == before)
            return false;
    }
    return false;
}

// Turns the mouse wheel down over the scroll view around `item` until the view goes no further: the end of a
// long list; false when it never stops.
[[nodiscard]] inline bool wheelToTheEnd(QQuickWindow &window, QQuickItem *item)
{
    QQuickItem *view = scrollViewAround(item);
    for (int turn = 0; view && turn < 400; ++turn) {
        const qreal before = view->property("contentY").toReal();
        if (!turnWheel(window, view, false))
            return false;
        if (view->property("contentY").toReal() == before)
            return true;
    }
    return view == nullptr;
}

// Brings the pointer to `item`'s centre as a person does: once it is drawn and the window is still, the wheel scrolls
// it into sight if need be, and the mouse moves there; `centre` is then where it rests, in the window. Fails, saying
// why, when the item is not drawn or its centre is outside the window.
[[nodiscard]] inline ::testing::AssertionResult pointAtCentre(QQuickWindow &window, QQuickItem *item, QPoint &centre)
{
    if (!item)
        return ::testing::AssertionFailure() << "no item to click";
    const QString text = item->property("text").toString();
    const QString name = !item->objectName().isEmpty() ? item->objectName()
        : !text.isEmpty()                              ? u'"' + text.left(40) + u'"'
                                                       : QString::fromLatin1(item->metaObject()->className());
    // A list may drop the item while the window settles (a page scrolled away), and the wait must not read it then.
    const QPointer<QQuickItem> alive(item);
    const bool drawn = settle(window, [&] {
        return !alive
            || (item->window() == &window && item->isVisible() && drawnOpacity(item) > 0 && item->width() > 0
                && item->height() > 0);
    });
    if (!alive)
        return ::testing::AssertionFailure() << name.toStdString() << " went away before it could be clicked";
    if (!drawn)
        return ::testing::AssertionFailure() << name.toStdString() << " is not drawn in the window";
    if (!wheelIntoView(window, item) || !alive)
        return ::testing::AssertionFailure() << "the wheel does not bring " << name.toStdString() << " into sight";
    const auto centreOf = [&] { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
    // The move lets the window handle what came meanwhile (a picture that arrived pushes the tiles down), so the
    // pointer aims again, as a person does when the page jumps under it, until the item stays under it.
    for (int aim = 0;; ++aim) {
        centre = centreOf();
        if (!QRect(QPoint(), window.size()).contains(centre))
            return ::testing::AssertionFailure()
                << name.toStdString() << "'s centre (" << centre.x() << ", " << centre.y() << ") is outside the window";
        QTest::mouseMove(&window, centre);
        if (!alive)
            return ::testing::AssertionFailure() << name.toStdString() << " went away under the pointer";
        if (centreOf() == centre)
            return ::testing::AssertionSuccess();
        if (aim == 3 || !settle(window) || !alive)
            return ::testing::AssertionFailure() << name.toStdString() << " keeps moving under the pointer";
    }
}

// Clicks `item` as a person does: the pointer comes to its centre (see pointAtCentre) and presses and releases there;
// the window's own event delivery decides what receives it, the item or whatever covers it.
[[nodiscard]] inline ::testing::AssertionResult clickCentre(QQuickWindow &window, QQuickItem *item,
                                                            Qt::MouseButton button = Qt::LeftButton)
{
    QPoint centre;
    ::testing::AssertionResult pointed = pointAtCentre(window, item, centre);
    if (pointed)
        QTest::mouseClick(&window, button, {}, centre);
    return pointed;
}

// How long a person holds the button down in an ordinary click.
inline constexpr int kClickHoldMs = 120;

// How long a hesitant person may hold the button down and still mean a click: past the press-and-hold interval
// of the platform (0.8 s), after which a touch toolkit takes the press for a long press.
inline constexpr int kSlowClickHoldMs = 1200;

// Clicks `item` as a person does at a person's pace: the button goes down at its centre, the window runs on by
// itself for `holdMs` of real time (the press took the keyboard from a field, which was judged), and the button
// comes up on the same spot, over whatever lies there now. `whileHeld`, when given, looks at the window last
// before the button comes up.
[[nodiscard]] inline ::testing::AssertionResult heldClickCentre(QQuickWindow &window, QQuickItem *item,
                                                                int holdMs = kClickHoldMs,
                                                                const std::function<void()> &whileHeld = {},
                                                                Qt::MouseButton button = Qt::LeftButton)
{
    QPoint spot;
    ::testing::AssertionResult pointed = pointAtCentre(window, item, spot);
    if (!pointed)
        return pointed;
    QTest::mousePress(&window, button, {}, spot);
    QTest::qWait(holdMs);
    if (whileHeld)
        whileHeld();
    QTest::mouseRelease(&window, button, {}, spot, holdMs);
    return pointed;
}

// Presses `item` at its centre as a person does and thinks better of it: with the button still down the pointer
// slides off the item, well past its nearest edge that has room in the window, and the button comes up there.
// Fails, saying why, when the item fills the window and there is nowhere off it to go.
[[nodiscard]] inline ::testing::AssertionResult pressDraggedOff(QQuickWindow &window, QQuickItem *item,
                                                                int holdMs = kClickHoldMs,
                                                                Qt::MouseButton button = Qt::LeftButton)
{
    QPoint spot;
    ::testing::AssertionResult pointed = pointAtCentre(window, item, spot);
    if (!pointed)
        return pointed;
    const QRect bounds = item->mapRectToScene(item->boundingRect()).toAlignedRect();
    const int away = 24;
    const QPoint offs[] = {{spot.x(), bounds.bottom() + away},
                           {spot.x(), bounds.top() - away},
                           {bounds.right() + away, spot.y()},
                           {bounds.left() - away, spot.y()}};
    const QRect inWindow(QPoint(), window.size());
    const auto off = std::find_if(std::begin(offs), std::end(offs), [&](QPoint at) { return inWindow.contains(at); });
    if (off == std::end(offs))
        return ::testing::AssertionFailure() << "there is no room in the window off the item";
    QTest::mousePress(&window, button, {}, spot);
    QTest::qWait(holdMs);
    // The pointer passes the edge on its way, as a hand moves.
    const int steps = 4;
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(&window, spot + (*off - spot) * step / steps);
    QTest::mouseRelease(&window, button, {}, *off);
    return pointed;
}

// How long a person takes between the two clicks of a brisk double click.
inline constexpr int kDoubleClickGapMs = 120;

// Double-clicks `item` as a person does: the first click at its centre, then the window runs on by itself for `gapMs`
// of real time (an answer is judged, a title changes under the pointer) and the second click lands on the same spot,
// on whatever lies there now. The platform takes the two for one double click. `between`, when given, happens
// right after the first click (the work under a loading overlay ends).
[[nodiscard]] inline ::testing::AssertionResult doubleClickCentre(QQuickWindow &window, QQuickItem *item,
                                                                  int gapMs = kDoubleClickGapMs,
                                                                  const std::function<void()> &between = {})
{
    QPoint spot;
    ::testing::AssertionResult pointed = pointAtCentre(window, item, spot);
    if (!pointed)
        return pointed;
    QTest::mouseClick(&window, Qt::LeftButton, {}, spot);
    if (between)
        between();
    // QTest moves its clock past the double-click interval after each click, so that two clicks stay two; these two
    // are one double click, `gapMs` apart on the clock as on the wall.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::qWait(gapMs);
    QTest::mouseClick(&window, Qt::LeftButton, {}, spot, gapMs);
    return pointed;
}

// The first item of that name under `root`, shown or not (a page kept alive behind another).
inline QQuickItem *anyItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : probedChildItems(root)) {
        if (QQuickItem *found = anyItem(child, name))
            return found;
    }
    return nullptr;
}

// Whether the window's keyboard focus is on `item` or inside it.
inline bool focusIsIn(const QQuickWindow &window, const QQuickItem *item)
{
    const QQuickItem *focused = window.activeFocusItem();
    return item && focused && (focused == item || item->isAncestorOf(focused));
}

// Presses Tab until the focus is inside `item`; false when `limit` presses never get it there.
inline bool tabTo(QQuickWindow &window, const QQuickItem *item, int limit = 60)
{
    for (int i = 0; i < limit && item && !focusIsIn(window, item); ++i)
        QTest::keyClick(&window, Qt::Key_Tab);
    return focusIsIn(window, item);
}

// How much two colours differ in lightness, as the contrast ratio of their relative luminances: 1 for the same,
// 21 for black against white. A mark that should be seen wants at least 3.
inline double contrastRatio(const QColor &one, const QColor &other)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](const QColor &colour) {
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double a = luminance(one) + 0.05;
    const double b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// The outline the control that has the keyboard draws around itself; none when no control has it (the keyboard
// rests on a page as a whole) or it draws none.
inline const QQuickItem *focusOutline(const QQuickWindow &window)
{
    const QQuickItem *focused = window.activeFocusItem();
    const QQuickItem *outline = nullptr;
    for (QQuickItem *child : focused ? focused->childItems() : QList<QQuickItem *>{})
        if (child->isVisible() && child->inherits("QQuickRectangle") && child->property("border").isValid())
            outline = child;
    return outline;
}

// Whether the window shows the focus outline of the control that has the keyboard clearly: at the middle of each of
// its four edges, the outline against what lies just outside it has a contrast of 2.5 at least. The kit's outline in
// the primary colour on a white page has about 3; an edge cut off, hidden under what is drawn over it, or drawn in
// the colour around it, about 1.
inline ::testing::AssertionResult showsFocusOutlineClearly(QQuickWindow &window)
{
    const QQuickItem *outline = focusOutline(window);
    if (!outline)
        return ::testing::AssertionFailure() << "no focus outline shows";
    const QImage shot = window.grabWindow();
    const qreal scale = shot.devicePixelRatio();
    const QRectF box = outline->mapRectToScene(outline->boundingRect());
    const auto at = [&](QPointF point) {
        const QPoint pixel(int(point.x() * scale), int(point.y() * scale));
        return shot.rect().contains(pixel) ? shot.pixelColor(pixel) : QColor();
    };
    const auto edge = [&](QPointF inside, QPointF outside) {
        const QColor drawn = at(inside);
        const QColor beside = at(outside);
        return drawn.isValid() && beside.isValid() ? contrastRatio(drawn, beside) : 1.0;
    };
    const QPointF middle = box.center();
    const struct {
        const char *name;
        double contrast;
    } edges[] = {
        {"top", edge({middle.x(), box.top() + 1}, {middle.x(), box.top() - 2})},
        {"bottom", edge({middle.x(), box.bottom() - 1}, {middle.x(), box.bottom() + 1})},
        {"left", edge({box.left() + 1, middle.y()}, {box.left() - 2, middle.y()})},
        {"right", edge({box.right() - 1, middle.y()}, {box.right() + 1, middle.y()})},
    };
    std::string faint;
    for (const auto &side : edges) {
        if (side.contrast < 2.5)
            faint += std::string(faint.empty() ? "" : ", ") + std::to_string(side.contrast) + " at its " + side.name;
    }
    if (!faint.empty())
        return ::testing::AssertionFailure() << "the outline's contrast is " << faint;
    return ::testing::AssertionSuccess();
}

// Whether `item` is shown at that size with every picture under it loaded (a missing file fails).
inline bool showsPicturesAt(const QQuickItem *item, QSizeF size)
{
    if (!item || !item->isVisible() || item->size() != size)
        return false;
    const std::function<bool(const QQuickItem *)> loaded = [&](const QQuickItem *under) {
        if (under->inherits("QQuickImageBase") && under->property("status").toInt() != 1) // Image.Ready
            return false;
        const QList<QQuickItem *> children = probedChildItems(under);
        return std::all_of(children.cbegin(), children.cend(), loaded);
    };
    return loaded(item);
}

// Whether the window draws `colour` somewhere inside `box`, in scene coordinates (each channel within 3: the inside
// of a stroke or a glyph, not its smoothed edge). A failure names the colours drawn there most.
inline ::testing::AssertionResult drawsColour(QQuickWindow &window, const QRectF &box, const QColor &colour)
{
    const QImage shot = window.grabWindow();
    const qreal scale = shot.devicePixelRatio();
    const QRect area = QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect() & shot.rect();
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor drawn = shot.pixelColor(x, y);
            if (std::abs(drawn.red() - colour.red()) <= 3 && std::abs(drawn.green() - colour.green()) <= 3
                && std::abs(drawn.blue() - colour.blue()) <= 3)
                return ::testing::AssertionSuccess();
            ++counts[drawn.rgb()];
        }
    }
    std::vector<std::pair<int, QRgb>> common;
    for (const auto &[rgb, count] : counts)
        common.emplace_back(count, rgb);
    std::sort(common.rbegin(), common.rend());
    auto failure = ::testing::AssertionFailure() << "no " << colour.name().toStdString() << " is drawn; most drawn:";
    for (std::size_t i = 0; i < std::min<std::size_t>(common.size(), 4); ++i)
        failure << " " << QColor(common[i].second).name().toStdString();
    return failure;
}

// Whether the window draws `colour` somewhere inside `item`.
inline ::testing::AssertionResult drawsColour(QQuickWindow &window, const QQuickItem *item, const QColor &colour)
{
    if (!item || !item->isVisible())
        return ::testing::AssertionFailure() << "the item is not shown";
    return drawsColour(window, item->mapRectToScene(item->boundingRect()), colour);
}

// What a tab page gets of a large window: the application's sidebar takes this much on its left, and the page's
// scaffold keeps its body this far from each side.
inline constexpr int kLargeSidebarWidth = 240;
inline constexpr int kLargeBodyInset = 32;

// What a Text item shows: its text read as the item reads it, so that markup it takes for markup is gone and
// its entities are characters. Non-breaking spaces read as spaces.
inline QString shownText(const QQuickItem *item)
{
    // The values of Text.RichText, Text.AutoText and Text.StyledText.
    enum Format { rich = 1, automatic = 2, styled = 4 };
    QString text = item->property("text").toString();
    const int format = item->property("textFormat").toInt();
    if (format == rich || format == styled || (format == automatic && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.replace(QChar::Nbsp, u' ');
}

// The shown texts under `root`, each as shownText reads it, in the items' order.
inline QStringList shownTexts(QQuickItem *root)
{
    QStringList out;
    if (!root || !root->isVisible())
        return out;
    if (root->inherits("QQuickText"))
        out << shownText(root);
    for (QQuickItem *child : probedChildItems(root))
        out << shownTexts(child);
    return out;
}

// What `root` shows read as a person reads it: its shown texts left to right, a new line where the next text
// lies lower, so words laid out one by one read as their sentence.
inline QString laidOutText(QQuickItem *root)
{
    std::vector<std::pair<QPointF, QString>> texts;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickText"))
            texts.emplace_back(item->mapToScene(QPointF()), shownText(item));
        for (QQuickItem *child : probedChildItems(item))
            collect(child);
    };
    if (root)
        collect(root);
    std::stable_sort(texts.begin(), texts.end(), [](const auto &a, const auto &b) {
        return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
    });
    QString out;
    for (size_t i = 0; i < texts.size(); ++i)
        out +=
            (i > 0 && texts[i].first.y() > texts[i - 1].first.y() ? QStringLiteral("\n") : QString()) + texts[i].second;
    return out;
}

// The shown texts under `root` that cut their text (elided or held to fewer lines), except those named in
// `cutByDesign`, or that break a word: a wrapping text narrower than one of its words has to split it. Rich texts
// are read without their markup. One line each, empty when none.
inline QString cutTexts(QQuickItem *root, const QStringList &cutByDesign = {})
{
    QStringList out;
    if (!root || !root->isVisible())
        return {};
    if (root->inherits("QQuickText")) {
        const QString text = shownText(root);
        if (root->property("truncated").toBool() && !cutByDesign.contains(root->objectName()))
            out << QStringLiteral("cut: ") + text;
        const bool wraps = root->property("wrapMode").toInt() != 0;
        const QFontMetricsF metrics(root->property("font").value<QFont>());
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        for (const QString &word : text.split(blanks, Qt::SkipEmptyParts)) {
            if (wraps && metrics.horizontalAdvance(word) > root->width() + 1) {
                out << QStringLiteral("broken word \"%1\" in %2 px: %3").arg(word).arg(root->width()).arg(text);
                break;
            }
        }
    }
    for (QQuickItem *child : probedChildItems(root)) {
        const QString inChild = cutTexts(child, cutByDesign);
        if (!inChild.isEmpty())
            out << inChild;
    }
    return out.join(u'\n');
}

// Types into the focused field, key by key, as a keyboard does.
inline void typeText(QQuickWindow &window, const QString &text)
{
    for (const QChar key : text)
        QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, QString(key), Qt::NoModifier);
}

} // namespace testing_support
