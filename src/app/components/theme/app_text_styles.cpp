/*
 * Supplies two tables of twenty-two numbered styles, one for large layouts and one for small. Each
 * table is a function-local static, filled on the first call and handed out by const reference, so
 * callers share one unchanging instance. The large table sets only size and weight and marks its
 * styles as inheriting; the small one also names a family and a letter spacing and turns
 * inheriting off.
 */
#include "components/theme/app_text_styles.h"

namespace tavrimo {

namespace {

// Family, spacing and line height are left at the defaults of TextStyle, so a large style carries
// no typeface choice from this table.
TextStyle sized(double size, int weight)
{
    return TextStyle{.inherit = true, .size = size, .weight = weight};
}

// Both names are set up during static initialisation, so small(), which copies them into its
// table, must not first run from a static object in another source file.
const QString display = QStringLiteral("SF Pro Display");
const QString text = QStringLiteral("SF Pro Text");

// Spacing is in pixels, not a share of the size: TextStyle::font() applies it as absolute spacing,
// so -0.32 draws letters 0.32 px closer at 16 px and at 34 px alike.
TextStyle named(const QString &family, double size, int weight, double spacing)
{
    return TextStyle{.inherit = false, .family = family, .size = size, .weight = weight, .letterSpacing = spacing};
}

} // namespace

const AppTextStyles &AppTextStyles::large()
{
    static const AppTextStyles styles{
        .style1 = sized(34, 700),
        .style2 = sized(22, 700),
        .style3 = sized(20, 600),
        .style4 = sized(26, 700),
        .style5 = sized(18, 500),
        .style6 = sized(22, 400),
        .style7 = sized(18, 400),
        .style8 = sized(17, 400),
        .style9 = sized(16, 400),
        .style10 = sized(16, 500),
        .style11 = sized(14, 300),
        .style12 = sized(14, 400),
        .style13 = sized(14, 500),
        .style14 = sized(12, 400),
        .style15 = sized(16, 500),
        .style16 = sized(16, 700),
        .style17 = sized(14, 400),
        .style18 = sized(14, 500),
        .style19 = sized(12, 400),
        .style20 = sized(24, 400),
        .style21 = sized(14, 400),
        .style22 = sized(14, 500),
    };
    return styles;
}

// Styles 9 to 22 keep the large sizes and weights in the text family with the spacing of similar sizes.
const AppTextStyles &AppTextStyles::small()
{
    // Styles 3, 5 and 6 differ from the large table in more than family and spacing: 3 goes from
    // weight 600 to 700, 5 from 500 to 600, and 6 from 22 px at 400 to 17 px at 600.
    static const AppTextStyles styles{
        .style1 = named(display, 34, 700, 0.41),
        .style2 = named(display, 22, 700, -0.91),
        .style3 = named(display, 20, 700, -0.6),
        .style4 = named(display, 26, 700, -0.91),
        .style5 = named(text, 18, 600, -0.46),
        .style6 = named(QStringLiteral(".SF Pro Text"), 17, 600, -0.41),
        .style7 = named(text, 18, 400, -0.43),
        .style8 = named(text, 17, 400, -0.41),
        .style9 = named(text, 16, 400, -0.32),
        .style10 = named(text, 16, 500, -0.32),
        .style11 = named(text, 14, 300, -0.15),
        .style12 = named(text, 14, 400, -0.15),
        .style13 = named(text, 14, 500, -0.15),
        .style14 = named(text, 12, 400, 0),
        .style15 = named(text, 16, 500, -0.32),
        .style16 = named(text, 16, 700, -0.32),
        .style17 = named(text, 14, 400, -0.15),
        .style18 = named(text, 14, 500, -0.15),
        .style19 = named(text, 12, 400, 0),
        .style20 = named(display, 24, 400, 0.35),
        .style21 = named(text, 14, 400, -0.15),
        .style22 = named(text, 14, 500, -0.15),
    };
    return styles;
}

} // namespace tavrimo

#include "moc_app_text_styles.cpp"
