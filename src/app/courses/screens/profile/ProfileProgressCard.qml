pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// Done of total with a bar for blocks, themes and solved cases, side by side in equal columns.
CardTile {
    id: root

    required property ProfileLearningProgressCubit cubit

    implicitHeight: columns.implicitHeight + 20 + 24

    Row {
        id: columns

        readonly property int count: Math.max(1, root.cubit.columns.length)

        x: 24
        y: 20
        width: root.width - 48
        spacing: 24

        Repeater {
            model: root.cubit.columns

            Column {
                id: progressColumn

                required property var modelData
                readonly property real fraction: modelData.total < 1 ? 0 : Math.min(1, modelData.done / modelData.total)

                width: (columns.width - (columns.count - 1) * columns.spacing) / columns.count
                spacing: 0

                TvText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: progressColumn.modelData.title
                    textStyle: ThemeAccessor.newTextStyles.body.body4
                    color: ThemeAccessor.colors.text.secondary
                }

                TvText {
                    objectName: "progressValue"
                    width: parent.width
                    topPadding: 6
                    text: progressColumn.modelData.hasTotal
                          ? progressColumn.modelData.done + " из " + progressColumn.modelData.total : "—"
                    textStyle: ThemeAccessor.newTextStyles.heading.heading4
                    color: ThemeAccessor.colors.text.primary
                }

                Item {
                    width: parent.width
                    height: 12
                }

                Rectangle {
                    width: parent.width
                    height: 6
                    radius: 3
                    color: Qt.rgba(ThemeAccessor.colors.accent.r, ThemeAccessor.colors.accent.g,
                                   ThemeAccessor.colors.accent.b, 0.2)

                    Rectangle {
                        width: parent.width * progressColumn.fraction
                        height: parent.height
                        radius: 3
                        visible: width > 0
                        color: ThemeAccessor.colors.accent
                    }
                }
            }
        }
    }
}
