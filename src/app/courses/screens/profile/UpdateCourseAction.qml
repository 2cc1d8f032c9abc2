pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// "Проверить обновления", or the busy look with a spinner while the check runs.
Item {
    id: root

    required property ProfileCourseStatisticCubit cubit
    property real spinnerGap: 15

    implicitWidth: cubit.checking ? busy.implicitWidth : idle.implicitWidth
    implicitHeight: 44

    TvTextButton {
        id: idle
        objectName: "checkUpdates"
        visible: !root.cubit.checking
        height: parent.height
        title: "Проверить обновления"
        textStyle: ThemeAccessor.newTextStyles.button.button1
        onTapped: root.cubit.onUpdateTapped()
    }

    // Made only while the check runs.
    BoundLoader {
        id: busy
        height: parent.height
        active: root.cubit.checking

        sourceComponent: Row {
            spacing: root.spinnerGap

            TvText {
                objectName: "checkingUpdates"
                anchors.verticalCenter: parent.verticalCenter
                text: "Проверяем обновления"
                textStyle: ThemeAccessor.newTextStyles.button.button1
                color: ThemeAccessor.colors.accent
            }

            Spinner {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                strokeWidth: 2
                color: ThemeAccessor.colors.accent
            }
        }
    }
}
