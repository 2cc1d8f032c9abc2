import QtQuick
import Tavrimo

// The application view: everything below reads its colours and text styles from ThemeAccessor,
// which follows the theme holder.
Rectangle {
    id: root

    required property AppThemeCubit appThemeCubit

    color: ThemeAccessor.colors.background.page

    Binding {
        target: ThemeAccessor
        property: "theme"
        when: root.appThemeCubit !== null
        value: root.appThemeCubit ? root.appThemeCubit.theme : undefined
    }
}
