#pragma once

#include "components/theme/app_theme.h"

#include <QObject>
#include <QVariantAnimation>
#include <QtQmlIntegration>

namespace tavrimo {

// The one place views read colours and text styles from. The root view feeds it the current theme; a change of
// darkness blends every colour over 200 ms, so open pages recolour in place instead of being rebuilt.
class ThemeAccessor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(tavrimo::AppTheme theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(tavrimo::AppColors colors READ colors NOTIFY colorsChanged)
    Q_PROPERTY(tavrimo::AppTextStyles textStyles READ textStyles NOTIFY themeChanged)
    Q_PROPERTY(tavrimo::NewTextStyles newTextStyles READ newTextStyles NOTIFY themeChanged)
    Q_PROPERTY(bool isDark READ isDark NOTIFY themeChanged)
    Q_PROPERTY(QColor tabBarBackground READ tabBarBackground NOTIFY tabBarBackgroundChanged)
public:
    static constexpr int colorAnimationMs = 200;

    explicit ThemeAccessor(QObject *parent = nullptr);

    const AppTheme &theme() const { return m_theme; }
    void setTheme(const AppTheme &theme);

    const AppColors &colors() const { return m_colors; }
    const AppTextStyles &textStyles() const { return m_theme.textStyles; }
    const NewTextStyles &newTextStyles() const { return m_theme.newTextStyles; }
    bool isDark() const { return m_theme.isDark; }
    QColor tabBarBackground() const;

signals:
    void themeChanged();
    void colorsChanged();
    void tabBarBackgroundChanged();

private:
    void showColors(const AppColors &colors);

    AppTheme m_theme;
    AppColors m_colors = m_theme.colors;
    AppColors m_blendFrom = m_colors;
    QVariantAnimation m_blend;
};

} // namespace tavrimo
