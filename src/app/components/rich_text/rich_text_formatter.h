#pragma once

#include "common/texts/text_pieces.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tavrimo {

// Turns content text into the rich text Qt draws. Every run of content is escaped, so content can
// never add markup, images or links of its own; only the tags and links the parsers recognise
// become markup.
class RichTextFormatter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The blocks of a text with images, top to bottom: {"image": false, "html": paragraph} or
    // {"image": true, "name": task-image name}. With `withWords` a paragraph also holds "words": its words one by
    // one, each {"html": the word with the blanks after it} or {"lineBreak": true}, for a view that lays out
    // something after the last word.
    Q_INVOKABLE static QVariantList imageTextBlocks(const QString &text, bool withWords = false);
    // One paragraph of runs, with their sub- and superscripts, and links; empty when the link markup is broken.
    Q_INVOKABLE static QString linksHtml(const QString &text, const QColor &linkColor);
    // The text with [start, end) on a background; the range is clamped to the text.
    Q_INVOKABLE static QString highlightedHtml(const QString &text, int start, int end, const QColor &background);
    // One paragraph of content, its sub- and superscripts drawn and its images left out, with the characters
    // written at [start, end) on a background (markup there has nothing drawn to highlight).
    Q_INVOKABLE static QString contentHighlightHtml(const QString &text, int start, int end, const QColor &background);
    // What a reader hears of a content text: its runs and the figures of its sub- and superscripts, without
    // markup, images or the tags that are not drawn.
    Q_INVOKABLE static QString plainText(const QString &text);
    // The text as written, nothing in it read as markup.
    Q_INVOKABLE static QString textHtml(const QString &text);
    // A question's number in `numberColor` and two blanks, then `html`, a text made by one of the above.
    Q_INVOKABLE static QString numberedHtml(int number, const QString &html, const QColor &numberColor);
    // The text with the characters of markup escaped, to go inside markup of the view's own.
    Q_INVOKABLE static QString escaped(const QString &text);

    // Only web addresses open; anything else (files, custom schemes, scripts) is refused.
    static bool isOpenableLink(const QUrl &url);
    // Opens a web address with the system's browser; false when refused or the system failed.
    Q_INVOKABLE static bool openLink(const QString &url);

    static QString paragraphHtml(const TextPieces &pieces);
};

} // namespace tavrimo
