pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The large layout's facts about the downloaded specialty; nothing without a current course.
Column {
    id: root

    required property ProfileCourseStatisticCubit cubit

    visible: cubit.kind === "data"
    spacing: 0

    CourseStatCell {
        width: parent.width
        topPadding: 16
        bottomPadding: 16
        caption: "Специальность"
        value: root.cubit.courseName
        secondLine: root.cubit.sectionName
    }

    Divider {}

    CourseStatCell {
        width: parent.width
        topPadding: 16
        bottomPadding: 16
        caption: "Количество тестов и задач"
        value: root.cubit.countText
    }

    Divider {}

    CourseStatCell {
        width: parent.width
        topPadding: 16
        caption: "Дата последнего обновления"
        value: root.cubit.lastUpdateDate
    }

    UpdateCourseAction {
        cubit: root.cubit
        spinnerGap: 12
    }

    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: ThemeAccessor.colors.background.divider
    }
}
