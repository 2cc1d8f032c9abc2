import QtQuick
import Tavrimo.Kit

// The flame with the current streak count; opens the streak page.
BarIconButton {
    id: root

    required property FireStreakButtonCubit cubit

    implicitWidth: Math.max(48, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: 12
    rightPadding: 12
    iconColor: ThemeAccessor.colors.text.onPrimary
    accessibleName: "Серия: " + cubit.count
    onClicked: cubit.openStreakPage()

    contentItem: Row {
        spacing: 4
        // On Android the count comes first.
        layoutDirection: Qt.platform.os === "android" ? Qt.RightToLeft : Qt.LeftToRight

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
