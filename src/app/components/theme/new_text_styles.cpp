/*
 * Holds the mobile and desktop tables of the grouped styles. Both are built on first use from
 * weight, size, line height in pixels and letter spacing, which newTextStyle() converts into the
 * units of TextStyle. The info and test groups come from shared functions and are therefore equal
 * in both tables, while the other groups are written out for each. The finished tables are static
 * and returned by const reference, so later calls do no conversion.
 */
#include "components/theme/new_text_styles.h"

#include "components/theme/new_text_styles_builder.h"

namespace tavrimo {

namespace {

// Marks a style without a fixed line height; newTextStyle() turns it into a height factor of 0.
constexpr std::nullopt_t natural = std::nullopt;

// Weight comes before size here, the reverse of the helpers for the numbered styles. Both are
// plain numbers, so swapped arguments would still compile.
TextStyle s(int weight, double size, std::optional<double> lineHeight, LetterSpacing spacing)
{
    return newTextStyle(weight, size, lineHeight, spacing);
}

// Info and test styles are the same on every screen size.
NewInfoTextStyles sharedInfo()
{
    // info8 alone has a fixed spacing: at 14 px percent(1.5) would give 0.21 px, while
    // pixels(0.25) stays at 0.25 px whatever the size.
    return {
        .info1 = s(500, 18, 22, percent(1.5)),
        .info2 = s(400, 17, 24, percent(1.5)),
        .info3 = s(400, 16, 20, percent(1.5)),
        .info4 = s(500, 16, 20, percent(1.5)),
        .info5 = s(300, 14, 18, percent(1.5)),
        .info6 = s(400, 14, 18, percent(1.5)),
        .info7 = s(500, 14, 18, percent(1.5)),
        .info8 = s(400, 14, 20, pixels(0.25)),
        .info9 = s(400, 12, 20, percent(1.5)),
    };
}

// test1 and test4 hold the same values, as do test2 and test6; they are separate members, so one
// can be changed without the other.
NewTestTextStyles sharedTest()
{
    return {
        .test1 = s(500, 16, 20, percent(1.5)),
        .test2 = s(400, 16, 20, percent(1.5)),
        .test3 = s(500, 18, 22, percent(1.0)),
        .test4 = s(500, 16, 20, percent(1.5)),
        .test5 = s(400, 17, 24, percent(1.5)),
        .test6 = s(400, 16, 20, percent(1.5)),
    };
}

} // namespace

// As an example of the conversion, heading3 with size 20, line height 26 and percent(1.0) ends up
// with a height factor of 1.3 and a letter spacing of 0.2 px.
const NewTextStyles &NewTextStyles::mobile()
{
    // Some styles coincide here but not on desktop: body3 and body4 are both 14 px on an 18 px
    // line, while desktop sets body3 to 16 px on 20. Views should pick a style by its member, not
    // by its look on one layout.
    static const NewTextStyles styles{
        .info = sharedInfo(),
        .heading = {.heading1 = s(700, 22, natural, percent(1.0)),
                    .heading2 = s(400, 24, 32, percent(0)),
                    .heading3 = s(600, 20, 26, percent(1.0)),
                    .heading4 = s(500, 18, 22, percent(1.0)),
                    .heading5 = s(500, 16, 20, percent(1.5)),
                    .heading6 = s(400, 16, 20, percent(1.5))},
        .body = {.body1 = s(400, 16, 20, percent(1.5)),
                 .body2 = s(300, 14, 18, percent(1.5)),
                 .body3 = s(400, 14, 18, percent(1.5)),
                 .body4 = s(400, 14, 18, percent(1.5)),
                 .body5 = s(500, 14, 18, percent(1.5))},
        .test = sharedTest(),
        .button = {.button1 = s(500, 16, 20, percent(1.5)),
                   .button2 = s(500, 18, 22, percent(1.0)),
                   .button3 = s(500, 14, 18, percent(1.5))},
        .nav = {.nav1 = s(500, 12, 16, pixels(0.5)),
                .nav2 = s(500, 16, 20, percent(1.5)),
                .nav3 = s(500, 28, 28, percent(1.0)),
                .nav4 = s(500, 18, 22, percent(1.0)),
                .nav5 = s(500, 16, 20, percent(1.5)),
                .nav6 = s(500, 16, 20, percent(1.5))},
        .result = {.result1 = s(700, 34, natural, percent(1.0)),
                   .result2 = s(700, 34, 40, percent(1.0)),
                   .result3 = s(800, 20, 26, percent(1.0)),
                   .result4 = s(500, 18, 22, percent(1.0)),
                   .result5 = s(900, 28, 29, percent(1.0))},
    };
    return styles;
}

// Outside the shared groups, body5, button1, button3 and result5 have the same values as on
// mobile; a change to one of them has to be made in both tables to keep them equal.
const NewTextStyles &NewTextStyles::desktop()
{
    // Line heights may be smaller than the font size: nav3 sets 28 px text on a 26 px line, a
    // factor of about 0.93, and result2 sets 46 px on 42, about 0.91.
    static const NewTextStyles styles{
        .info = sharedInfo(),
        .heading = {.heading1 = s(500, 24, 24, percent(1.0)),
                    .heading2 = s(500, 24, 24, percent(1.0)),
                    .heading3 = s(500, 20, 24, percent(1.5)),
                    .heading4 = s(500, 20, 24, percent(1.5)),
                    .heading5 = s(500, 18, 22, percent(1.5)),
                    .heading6 = s(400, 18, 24, percent(1.5))},
        .body = {.body1 = s(400, 20, 24, percent(1.5)),
                 .body2 = s(300, 18, 22, percent(1.5)),
                 .body3 = s(400, 16, 20, percent(1.5)),
                 .body4 = s(400, 14, 20, percent(1.5)),
                 .body5 = s(500, 14, 18, percent(1.5))},
        .test = sharedTest(),
        .button = {.button1 = s(500, 16, 20, percent(1.5)),
                   .button2 = s(500, 20, 24, percent(1.5)),
                   .button3 = s(500, 14, 18, percent(1.5))},
        .nav = {.nav1 = s(500, 14, 18, percent(1.5)),
                .nav2 = s(700, 16, 20, percent(1.5)),
                .nav3 = s(600, 28, 26, percent(1.0)),
                .nav4 = s(400, 22, 28, percent(1.5)),
                .nav5 = s(500, 18, 22, percent(1.5)),
                .nav6 = s(500, 24, 24, percent(1.0))},
        .result = {.result1 = s(700, 40, natural, percent(1.0)),
                   .result2 = s(700, 46, 42, percent(1.0)),
                   .result3 = s(800, 24, 26, percent(1.0)),
                   .result4 = s(500, 24, 24, percent(1.0)),
                   .result5 = s(900, 28, 29, percent(1.0))},
    };
    return styles;
}

} // namespace tavrimo

#include "moc_new_text_styles.cpp"
