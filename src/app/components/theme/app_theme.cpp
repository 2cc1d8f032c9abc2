/*
 * Assembles a theme from two independent flags, copying the matching text styles into a new value
 * and storing the flags with it, so that the theme cubit can read them back.
 */
#include "components/theme/app_theme.h"

namespace tavrimo {

AppTheme AppThemeBuilder::build(bool isDark, bool isLarge)
{
    return AppTheme{
        .colors = isDark ? AppColors::dark() : AppColors::light(),
        .textStyles = isLarge ? AppTextStyles::large() : AppTextStyles::small(),
        .newTextStyles = isLarge ? NewTextStyles::desktop() : NewTextStyles::mobile(),
        .isDark = isDark,
        .isLarge = isLarge,
    };
}

} // namespace tavrimo

#include "moc_app_theme.cpp"
