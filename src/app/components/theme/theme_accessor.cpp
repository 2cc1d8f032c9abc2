#include "components/theme/theme_accessor.h"

namespace tavrimo {

ThemeAccessor::ThemeAccessor(QObject *parent)
    : QObject(parent)
{
    m_blend.setDuration(colorAnimationMs);
    m_blend.setStartValue(0.0);
    m_blend.setEndValue(1.0);
    connect(&m_blend, &QVariantAnimation::valueChanged, this, [this](const QVariant &t) {
        showColors(AppColors::lerp(m_blendFrom, m_theme.colors, t.toDouble()));
    });
}

void ThemeAccessor::setTheme(const AppTheme &theme)
{
    if (theme == m_theme)
        return;
    const bool recolour = theme.colors != m_theme.colors;
    const bool relayout = theme.isLarge != m_theme.isLarge;
    m_theme = theme;
    emit themeChanged();
    if (relayout)
        emit tabBarBackgroundChanged();
    if (!recolour)
        return;
    // A blend already under way continues from the colours on screen.
    m_blend.stop();
    m_blendFrom = m_colors;
    m_blend.start();
}

QColor ThemeAccessor::tabBarBackground() const
{
    return m_theme.isLarge ? m_colors.background.page : m_colors.appBar;
}

void ThemeAccessor::showColors(const AppColors &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    emit colorsChanged();
    emit tabBarBackgroundChanged();
}

} // namespace tavrimo
