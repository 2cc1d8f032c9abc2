import QtQuick
import Tavrimo.Kit

// The application view: the navigator over the page background. Everything below reads its
// colours and text styles from ThemeAccessor, which follows the theme holder.
Rectangle {
    id: root

    required property AppThemeCubit appThemeCubit
    required property AppRouter router

    color: ThemeAccessor.colors.background.page

    Binding {
        target: ThemeAccessor
        property: "theme"
        when: root.appThemeCubit !== null
        value: root.appThemeCubit ? root.appThemeCubit.theme : undefined
    }

    AppNavigatorView {
        anchors.fill: parent
        router: root.router
    }
}
