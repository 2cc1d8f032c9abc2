import QtQuick
import Tavrimo
import TavrimoExample

// Renders whatever state the holder is in; no logic beyond choosing what to show. Colours and
// text styles come from the theme, so the view follows light and dark like every screen.
Rectangle {
    id: root

    required property GreetingCubit cubit

    width: 360
    height: 96
    color: ThemeAccessor.colors.background.page

    TvText {
        objectName: "loadingText"
        anchors.centerIn: parent
        visible: root.cubit.kind === "loading"
        text: "Загрузка…"
        textStyle: ThemeAccessor.newTextStyles.body.body3
        color: ThemeAccessor.colors.text.hint
    }

    TvText {
        objectName: "dataText"
        anchors.centerIn: parent
        visible: root.cubit.kind === "data"
        text: root.cubit.text
        textStyle: ThemeAccessor.newTextStyles.heading.heading3
    }

    TvText {
        objectName: "errorText"
        anchors.centerIn: parent
        visible: root.cubit.kind === "error"
        text: root.cubit.message
        textStyle: ThemeAccessor.newTextStyles.body.body3
        color: ThemeAccessor.colors.text.error
    }
}
