/*
 * Declares a value type that carries twenty-two text styles into QML. Each style is a plain member
 * behind a constant property, so a view gets different styles when the whole value is replaced,
 * not when one member changes. The two static functions return the ready-made tables, and
 * AppThemeBuilder copies one of them into the theme.
 */
#pragma once

#include "components/theme/text_style.h"

namespace tavrimo {

// The older set of numbered styles, in a large and a small variant.
struct AppTextStyles {
    Q_GADGET
    QML_VALUE_TYPE(appTextStyles)
    Q_PROPERTY(tavrimo::TextStyle style1 MEMBER style1 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style2 MEMBER style2 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style3 MEMBER style3 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style4 MEMBER style4 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style5 MEMBER style5 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style6 MEMBER style6 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style7 MEMBER style7 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style8 MEMBER style8 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style9 MEMBER style9 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style10 MEMBER style10 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style11 MEMBER style11 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style12 MEMBER style12 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style13 MEMBER style13 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style14 MEMBER style14 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style15 MEMBER style15 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style16 MEMBER style16 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style17 MEMBER style17 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style18 MEMBER style18 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style19 MEMBER style19 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style20 MEMBER style20 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style21 MEMBER style21 CONSTANT)
    Q_PROPERTY(tavrimo::TextStyle style22 MEMBER style22 CONSTANT)
public:
    // Q_GADGET leaves the access private, so the `public:` above is needed even in a struct. The
    // tables are filled with designated initialisers, which must follow this declaration order; a
    // new style also needs its own property to be visible in QML.
    TextStyle style1, style2, style3, style4, style5, style6, style7, style8, style9, style10, style11, style12,
        style13, style14, style15, style16, style17, style18, style19, style20, style21, style22;
    // Being defaulted, it takes in a newly added style without an edit here.
    bool operator==(const AppTextStyles &) const = default;

    static const AppTextStyles &large();
    static const AppTextStyles &small();
};

} // namespace tavrimo
