/*
 * Declares the grouped text styles as nested value types: one small struct for each group and an
 * outer struct that holds one of each. QML reaches a style through two properties, first the group
 * and then the style, and C++ code uses the same path through public members. All properties are
 * constant, so a change of layout reaches the views as a whole new value inside the theme.
 * Equality is defaulted at each level, and the outer comparison relies on that of the groups.
 */
#pragma once

#include "components/theme/text_style.h"

namespace tavrimo {

// Filled by a single shared function, so this group does not change between mobile and desktop.
struct NewInfoTextStyles {
    // As in the other groups, moc records the property types as they are written, which is why
    // they carry the full namespace.
    Q_GADGET
    QML_VALUE_TYPE(newInfoTextStyles)
    Q_PROPERTY(tavrimo::TextStyle info1 MEMBER info1 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle info2 MEMBER info2 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle info3 MEMBER info3 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle info4 MEMBER info4 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle info5 MEMBER info5 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle info6 MEMBER info6 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle info7 MEMBER info7 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle info8 MEMBER info8 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle info9 MEMBER info9 CONSTANT)
public:
    // The tables name these members in designated initialisers, so their order here must match the
    // order there. The same holds for the groups below.
    TextStyle info1, info2, info3, info4, info5, info6, info7, info8, info9;
    bool operator==(const NewInfoTextStyles &) const = default;
};

// The group whose styles all differ between the two layouts; heading1 has no fixed line height on
// mobile but a 24 px one on desktop.
struct NewHeadingTextStyles {
    Q_GADGET
    QML_VALUE_TYPE(newHeadingTextStyles)
    Q_PROPERTY(tavrimo::TextStyle heading1 MEMBER heading1 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle heading2 MEMBER heading2 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle heading3 MEMBER heading3 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle heading4 MEMBER heading4 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle heading5 MEMBER heading5 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle heading6 MEMBER heading6 CONSTANT)
public:
    TextStyle heading1, heading2, heading3, heading4, heading5, heading6;
    bool operator==(const NewHeadingTextStyles &) const = default;
};

// Sizes run from 14 to 16 px on mobile and from 14 to 20 px on desktop; body5 is the same in both.
struct NewBodyTextStyles {
    Q_GADGET
    QML_VALUE_TYPE(newBodyTextStyles)
    Q_PROPERTY(tavrimo::TextStyle body1 MEMBER body1 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle body2 MEMBER body2 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle body3 MEMBER body3 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle body4 MEMBER body4 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle body5 MEMBER body5 CONSTANT)
public:
    TextStyle body1, body2, body3, body4, body5;
    bool operator==(const NewBodyTextStyles &) const = default;
};

// Like the info group, it comes from a shared function and is equal on both layouts.
struct NewTestTextStyles {
    Q_GADGET
    QML_VALUE_TYPE(newTestTextStyles)
    Q_PROPERTY(tavrimo::TextStyle test1 MEMBER test1 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle test2 MEMBER test2 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle test3 MEMBER test3 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle test4 MEMBER test4 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle test5 MEMBER test5 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle test6 MEMBER test6 CONSTANT)
public:
    TextStyle test1, test2, test3, test4, test5, test6;
    bool operator==(const NewTestTextStyles &) const = default;
};

// Only button2 depends on the layout: 18 px on a 22 px line on mobile, 20 px on 24 on desktop.
struct NewButtonTextStyles {
    Q_GADGET
    QML_VALUE_TYPE(newButtonTextStyles)
    Q_PROPERTY(tavrimo::TextStyle button1 MEMBER button1 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle button2 MEMBER button2 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle button3 MEMBER button3 CONSTANT)
public:
    TextStyle button1, button2, button3;
    bool operator==(const NewButtonTextStyles &) const = default;
};

struct NewNavTextStyles {
    Q_GADGET
    QML_VALUE_TYPE(newNavTextStyles)
    Q_PROPERTY(tavrimo::TextStyle nav1 MEMBER nav1 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle nav2 MEMBER nav2 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle nav3 MEMBER nav3 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle nav4 MEMBER nav4 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle nav5 MEMBER nav5 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle nav6 MEMBER nav6 CONSTANT)
public:
    TextStyle nav1, nav2, nav3, nav4, nav5, nav6;
    bool operator==(const NewNavTextStyles &) const = default;
};

// result1 keeps its natural line height on both layouts, and result5 is the same on both; the
// other three change with the layout.
struct NewResultTextStyles {
    Q_GADGET
    QML_VALUE_TYPE(newResultTextStyles)
    Q_PROPERTY(tavrimo::TextStyle result1 MEMBER result1 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle result2 MEMBER result2 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle result3 MEMBER result3 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle result4 MEMBER result4 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle result5 MEMBER result5 CONSTANT)
public:
    TextStyle result1, result2, result3, result4, result5;
    bool operator==(const NewResultTextStyles &) const = default;
};

// The grouped style set, in a desktop and a mobile variant; every style is set in Roboto.
struct NewTextStyles {
    // A gadget has no change signals and can be copied freely, which suits a set that is replaced
    // as a whole.
    Q_GADGET
    QML_VALUE_TYPE(newTextStyles)
    Q_PROPERTY(tavrimo::NewInfoTextStyles info MEMBER info CONSTANT)
    Q_PROPERTY(tavrimo::NewHeadingTextStyles heading MEMBER heading CONSTANT)
    Q_PROPERTY(tavrimo::NewBodyTextStyles body MEMBER body CONSTANT)
    Q_PROPERTY(tavrimo::NewTestTextStyles test MEMBER test CONSTANT)
    Q_PROPERTY(tavrimo::NewButtonTextStyles button MEMBER button CONSTANT)
    Q_PROPERTY(tavrimo::NewNavTextStyles nav MEMBER nav CONSTANT)
    Q_PROPERTY(tavrimo::NewResultTextStyles result MEMBER result CONSTANT)
public:
    // A new group needs a member, a property and an entry in both tables; a group left out of a
    // table would silently hold default styles.
    NewInfoTextStyles info;
    NewHeadingTextStyles heading;
    NewBodyTextStyles body;
    NewTestTextStyles test;
    NewButtonTextStyles button;
    NewNavTextStyles nav;
    NewResultTextStyles result;
    bool operator==(const NewTextStyles &) const = default;

    // Both functions return a reference to a static table that lives until the program ends;
    // AppThemeBuilder copies from it.
    static const NewTextStyles &desktop();
    static const NewTextStyles &mobile();
};

} // namespace tavrimo
