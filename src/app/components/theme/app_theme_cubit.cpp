/*
 * Keeps the current theme in step with the stored appearance, the platform's brightness and the
 * window's width. Every change ends up in m_isDark or m_isLarge and is followed by a full rebuild
 * through AppThemeBuilder, so the two flags are the real state and the emitted theme is derived
 * from them. The stored appearance also decides whether platform changes count.
 */
#include "components/theme/app_theme_cubit.h"

#include "components/adaptive/adaptive.h"
#include "components/theme/platform_brightness.h"
#include "components/theme/window_metrics.h"
#include "domain/repositories/user_settings_repository.h"

namespace tavrimo {

namespace {

// A width that is not known yet counts as small, so the theme starts with the small styles until
// the metrics report a change.
bool windowIsLarge(const WindowMetrics &metrics)
{
    const std::optional<double> width = metrics.logicalWidth();
    return width && Adaptive::isLargeScreen(*width);
}

} // namespace

// The first theme uses the platform's brightness because no stored appearance has been received
// yet. The flags can be read back from state() since the base class is built before the members.
AppThemeCubit::AppThemeCubit(UserSettingsRepository &settings, PlatformBrightness &brightness, WindowMetrics &metrics,
                             QObject *parent)
    : StateHolder<AppTheme>(AppThemeBuilder::build(brightness.isDark(), windowIsLarge(metrics)), parent),
      m_brightness(brightness),
      m_metrics(metrics),
      m_isDark(state().isDark),
      m_isLarge(state().isLarge)
{
    connect(&m_metrics, &WindowMetrics::changed, this, &AppThemeCubit::didChangeMetrics);
    connect(&m_brightness, &PlatformBrightness::changed, this, &AppThemeCubit::followPlatform);
    // Subscribing comes last: if the current appearance is delivered at once, applyAppearance()
    // runs inside this constructor and needs the flags and references already set.
    m_appearance =
        settings.appearance().subscribe([this](const AppAppearance &appearance) { applyAppearance(appearance); });
}

void AppThemeCubit::didChangeMetrics()
{
    const bool isLarge = windowIsLarge(m_metrics);
    // Resizing within the same size class stops here, so the theme is rebuilt only when the
    // large-screen limit is crossed.
    if (isLarge == m_isLarge)
        return;
    m_isLarge = isLarge;
    emitState(AppThemeBuilder::build(m_isDark, m_isLarge));
}

void AppThemeCubit::close()
{
    // All three sources are cut off before the base class closes, so none of them can emit a state
    // afterwards.
    disconnect(&m_metrics, nullptr, this, nullptr);
    disconnect(&m_brightness, nullptr, this, nullptr);
    m_appearance.cancel();
    StateHolder<AppTheme>::close();
}

void AppThemeCubit::applyAppearance(AppAppearance appearance)
{
    m_followsPlatform = appearance == AppAppearance::system;
    switch (appearance) {
    case AppAppearance::dark:
        setDark(true);
        break;
    case AppAppearance::light:
        setDark(false);
        break;
    case AppAppearance::system:
        // The brightness is read afresh because followPlatform() ignores changes while a fixed
        // appearance is set. If the platform turned light during "dark", switching to "system"
        // picks up light here.
        setDark(m_brightness.isDark());
        break;
    }
}

void AppThemeCubit::followPlatform()
{
    if (m_followsPlatform)
        setDark(m_brightness.isDark());
}

void AppThemeCubit::setDark(bool isDark)
{
    m_isDark = isDark;
    emitState(AppThemeBuilder::build(m_isDark, m_isLarge));
}

} // namespace tavrimo

#include "moc_app_theme_cubit.cpp"
