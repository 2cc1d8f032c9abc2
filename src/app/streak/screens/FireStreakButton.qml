import QtQuick
import Tavrimo.Kit
import Tavrimo.Streak

// The flame with the current streak count; opens the streak page. The app bars and the sidebar show it
// as a part they are given (`fireStreakButtonPart`).
BarIconButton {
    id: root

    required property FireStreakButtonCubit cubit

    objectName: "streakButton"

    implicitWidth: Math.max(48, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: 12
    rightPadding: 12
    iconColor: ThemeAccessor.colors.text.onPrimary
    accessibleName: "Серия: " + cubit.count
    onClicked: cubit.openStreakPage()

    contentItem: Row {
        spacing: 4

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: "qrc:/assets/icons/fire_count.svg"
        }

        TvText {
            objectName: "count"
            anchors.verticalCenter: parent.verticalCenter
            text: String(root.cubit.count)
            textStyle: ThemeAccessor.textStyles.style6
            color: ThemeAccessor.colors.text.onPrimary
        }
    }
}
