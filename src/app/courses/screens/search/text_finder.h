#pragma once

#include <QString>
#include <QStringView>

namespace tavrimo {

// Finds one text in many others, comparing UTF-16 units exactly (as QString::indexOf does with case
// sensitivity). Where the processor allows, the needle's first and last units are compared at eight
// places at once and only those places are compared in full: a keystroke searches every text of the
// course.
class TextFinder {
public:
    explicit TextFinder(QString needle) : m_needle(std::move(needle)) {}

    // The offset of the needle's first occurrence in text, or -1; an empty needle is found at 0.
    qsizetype indexIn(QStringView text) const;
    qsizetype size() const { return m_needle.size(); }

private:
    QString m_needle;
};

} // namespace tavrimo
