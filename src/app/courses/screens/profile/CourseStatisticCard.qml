pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The small layout's card about the downloaded specialty, with the update check.
Item {
    id: root

    required property ProfileCourseStatisticCubit cubit
    readonly property bool hasData: cubit.kind === "data"
    readonly property string blank: "     "

    implicitHeight: card.height

    CardTile {
        id: card
        x: 16
        width: root.width - 32
        height: column.implicitHeight

        Column {
            id: column
            width: card.width
            topPadding: 16
            bottomPadding: root.hasData ? 4 : 16
            spacing: 12

            CourseStatCell {
                x: 16
                width: parent.width - 32
                caption: "Загруженная специальность"
                value: root.hasData ? root.cubit.courseName : root.blank
                secondLine: root.cubit.sectionName
            }

            Divider {}

            CourseStatCell {
                x: 16
                width: parent.width - 32
                caption: "Количество тестов и задач"
                value: root.hasData ? root.cubit.countText : root.blank
            }

            Divider {}

            CourseStatCell {
                x: 16
                width: parent.width - 32
                caption: "Дата последнего обновления"
                value: root.hasData ? root.cubit.lastUpdateDate : root.blank
            }

            UpdateCourseAction {
                x: 16
                visible: root.hasData
                cubit: root.cubit
            }
        }
    }

    component Divider: Rectangle {
        x: 16
        width: parent ? parent.width - 32 : 0
        height: 1
        color: ThemeAccessor.colors.background.divider
    }
}
