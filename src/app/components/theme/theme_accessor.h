#pragma once

#include "components/theme/app_theme.h"
#include "components/theme/custom_theme_data.h"
#include "components/theme/tab_bar_colors.h"

#include <QObject>
#include <QVariantAnimation>
#include <QtQmlIntegration>

namespace tavrimo {

// The one place views read colours and text styles from. The root view feeds it the current theme; a change of
// darkness blends every colour over 200 ms, so open pages recolour in place instead of being rebuilt; the first
// theme is shown at once, so a dark start never fades in from the light palette.
class ThemeAccessor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(tavrimo::AppTheme theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(tavrimo::AppColors colors READ colors NOTIFY colorsChanged)
    Q_PROPERTY(tavrimo::AppTextStyles textStyles READ textStyles NOTIFY themeChanged)
    Q_PROPERTY(tavrimo::NewTextStyles newTextStyles READ newTextStyles NOTIFY themeChanged)
    Q_PROPERTY(bool isDark READ isDark NOTIFY themeChanged)
    Q_PROPERTY(QColor tabBarBackground READ tabBarBackground NOTIFY tabBarChanged)
    Q_PROPERTY(tavrimo::TabBarColors tabBar READ tabBar NOTIFY tabBarChanged)
    Q_PROPERTY(tavrimo::CustomThemeData customThemeData READ customThemeData CONSTANT)
public:
    static constexpr int colorAnimationMs = 200;

    explicit ThemeAccessor(QObject *parent = nullptr);

    const AppTheme &theme() const { return m_theme; }
    void setTheme(const AppTheme &theme);

    const AppColors &colors() const { return m_colors; }
    const AppTextStyles &textStyles() const { return m_theme.textStyles; }
    const NewTextStyles &newTextStyles() const { return m_theme.newTextStyles; }
    bool isDark() const { return m_theme.isDark; }
    QColor tabBarBackground() const { return tabBar().background; }
    TabBarColors tabBar() const { return TabBarColors::of(m_colors, m_theme.isLarge); }
    const CustomThemeData &customThemeData() const { return CustomThemeData::instance(); }

signals:
    void themeChanged();
    void colorsChanged();
    void tabBarChanged();

private:
    void showColors(const AppColors &colors);

    AppTheme m_theme;
    bool m_themed = false;
    AppColors m_colors = m_theme.colors;
    AppColors m_blendFrom = m_colors;
    QVariantAnimation m_blend;
};

} // namespace tavrimo
