#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <functional>

namespace testing_support {

// The shown item of that name under `root`; among several, the one drawn last (the top route's).
inline QQuickItem *shownItem(QQuickItem *root, const QString &name)
{
    if (!root || !root->isVisible())
        return nullptr;
    const QList<QQuickItem *> children = root->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *found = shownItem(*it, name))
            return found;
    }
    return root->objectName() == name ? root : nullptr;
}

// The first item of that name under `root`, shown or not (a page kept alive behind another).
inline QQuickItem *anyItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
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

// Whether `item` is shown at that size with every picture under it loaded (a missing file fails).
inline bool showsPicturesAt(const QQuickItem *item, QSizeF size)
{
    if (!item || !item->isVisible() || item->size() != size)
        return false;
    const std::function<bool(const QQuickItem *)> loaded = [&](const QQuickItem *under) {
        if (under->inherits("QQuickImageBase") && under->property("status").toInt() != 1) // Image.Ready
            return false;
        const QList<QQuickItem *> children = under->childItems();
        return std::all_of(children.cbegin(), children.cend(), loaded);
    };
    return loaded(item);
}

// Clicks the left button at the item's centre through the window, on whatever lies there.
inline void clickAtCentre(QQuickWindow &window, const QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

// What a tab page gets of a large window: the application's sidebar takes this much on its left, and the page's
// scaffold keeps its body this far from each side.
inline constexpr int kLargeSidebarWidth = 240;
inline constexpr int kLargeBodyInset = 32;

// The shown texts under `root` that cut their text (elided or held to fewer lines), except those named in
// `cutByDesign`, or that break a word: a wrapping text narrower than one of its words has to split it. Rich texts
// are read without their markup. One line each, empty when none.
inline QString cutTexts(QQuickItem *root, const QStringList &cutByDesign = {})
{
    QStringList out;
    if (!root || !root->isVisible())
        return {};
    if (root->inherits("QQuickText")) {
        QString text = root->property("text").toString();
        if (Qt::mightBeRichText(text))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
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
    for (QQuickItem *child : root->childItems()) {
        const QString inChild = cutTexts(child, cutByDesign);
        if (!inChild.isEmpty())
            out << inChild;
    }
    return out.join(u'\n');
}

} // namespace testing_support
