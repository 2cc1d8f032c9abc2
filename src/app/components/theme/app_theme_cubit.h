#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "components/theme/app_theme.h"
#include "domain/app_appearance.h"

#include <QtQmlIntegration>

namespace tavrimo {

class PlatformBrightness;
class UserSettingsRepository;
class WindowMetrics;

// Holds the current theme: darkness from the stored appearance (or the platform's while it is "system"),
// text styles from whether the main window is large.
class AppThemeCubit : public TAVRIMO_STATE_HOLDER(StateHolder<AppTheme>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the composition root")
    Q_PROPERTY(tavrimo::AppTheme theme READ theme NOTIFY stateChanged)
public:
    AppThemeCubit(UserSettingsRepository &settings, PlatformBrightness &brightness, WindowMetrics &metrics,
                  QObject *parent = nullptr);

    const AppTheme &theme() const { return state(); }

    void didChangeMetrics();
    void close() override;

private:
    void applyAppearance(AppAppearance appearance);
    void followPlatform();
    void setDark(bool isDark);

    PlatformBrightness &m_brightness;
    WindowMetrics &m_metrics;
    bool m_isDark;
    bool m_isLarge;
    // Until the first stored appearance arrives the theme follows the platform.
    bool m_followsPlatform = true;
    Subscription m_appearance;
};

} // namespace tavrimo
