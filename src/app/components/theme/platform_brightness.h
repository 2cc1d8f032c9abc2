#pragma once

#include <QObject>

namespace tavrimo {

// Whether the platform shows a dark scheme, and when that changes.
class PlatformBrightness : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isDark() const = 0;

signals:
    void changed();
};

// Qt 6.4 offers no colour-scheme query, so the application palette is probed: text lighter than the window
// background means a dark scheme.
class PaletteBrightness : public PlatformBrightness {
    Q_OBJECT
public:
    explicit PaletteBrightness(QObject *parent = nullptr);

    bool isDark() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tavrimo
