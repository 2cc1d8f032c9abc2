/*
 * Keeps two states apart: the theme just set, which the text styles read at once, and the colours
 * on screen, which follow it through a blend. setTheme stores the theme and starts the blend; its
 * steps go through showColors, which signals just real changes.
 */
#include "components/theme/theme_accessor.h"

namespace tavrimo {

ThemeAccessor::ThemeAccessor(QObject *parent) : QObject(parent)
{
    m_blend.setDuration(colorAnimationMs);
    m_blend.setStartValue(0.0);
    m_blend.setEndValue(1.0);
    connect(&m_blend, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &t) { showColors(AppColors::lerp(m_blendFrom, m_theme.colors, t.toDouble())); });
}

void ThemeAccessor::setTheme(const AppTheme &theme)
{
    const bool first = !m_themed;
    m_themed = true;
    // m_themed is set before this return, so a first theme equal to the default still uses up the
    // first showing.
    if (theme == m_theme)
        return;
    const bool recolour = theme.colors != m_theme.colors;
    const bool relayout = theme.isLarge != m_theme.isLarge;
    m_theme = theme;
    emit themeChanged();
    if (relayout)
        emit tabBarChanged();
    if (!recolour)
        return;
    if (first) {
        showColors(theme.colors);
        return;
    }
    // A blend already under way continues from the colours on screen.
    m_blend.stop();
    m_blendFrom = m_colors;
    m_blend.start();
}

void ThemeAccessor::showColors(const AppColors &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    emit colorsChanged();
    emit tabBarChanged();
}

} // namespace tavrimo

#include "moc_theme_accessor.cpp"
