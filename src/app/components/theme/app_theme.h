/*
 * Bundles the palette, both text style sets and the two flags that chose them into one value that
 * QML can read and C++ can compare. Views depend on this single value, and the builder is the
 * place where flags turn into matching contents.
 */
#pragma once

#include "components/theme/app_colors.h"
#include "components/theme/app_text_styles.h"
#include "components/theme/new_text_styles.h"

namespace tavrimo {

// The colours and text styles every view takes; darkness picks the palette, the large-layout flag the styles.
struct AppTheme {
    Q_GADGET
    QML_VALUE_TYPE(appTheme)
    Q_PROPERTY(tavrimo::AppColors colors MEMBER colors CONSTANT)
    Q_PROPERTY(tavrimo::AppTextStyles textStyles MEMBER textStyles CONSTANT)
    Q_PROPERTY(tavrimo::NewTextStyles newTextStyles MEMBER newTextStyles CONSTANT)
    Q_PROPERTY(bool isDark MEMBER isDark CONSTANT)
    Q_PROPERTY(bool isLarge MEMBER isLarge CONSTANT)
public:
    static constexpr const char *kind = "theme";

    // These defaults must stay in step with the flags below: the light palette and the small
    // styles belong to two false flags, which makes a default theme the same choice as
    // build(false, false).
    AppColors colors = AppColors::light();
    AppTextStyles textStyles = AppTextStyles::small();
    NewTextStyles newTextStyles = NewTextStyles::mobile();
    bool isDark = false;
    bool isLarge = false;

    bool operator==(const AppTheme &) const = default;
};

struct AppThemeBuilder {
    static AppTheme build(bool isDark, bool isLarge);
};

} // namespace tavrimo
