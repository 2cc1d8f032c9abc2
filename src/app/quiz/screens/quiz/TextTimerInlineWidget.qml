import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// The countdown in the large header: its label, then the time; nothing without a label.
Row {
    id: root

    required property TextTimerCubit cubit

    visible: cubit.text !== ""
    leftPadding: 16
    rightPadding: 16
    spacing: 12

    TvText {
        objectName: "timerLabel"
        anchors.baseline: time.baseline
        color: ThemeAccessor.colors.text.onPrimary
        textStyle: ThemeAccessor.newTextStyles.nav.nav5
        text: root.cubit.headerLabel
    }

    TvText {
        id: time
        objectName: "timerTime"
        color: ThemeAccessor.colors.text.onPrimary
        textStyle: ThemeAccessor.newTextStyles.nav.nav6
        text: root.cubit.time
    }
}
