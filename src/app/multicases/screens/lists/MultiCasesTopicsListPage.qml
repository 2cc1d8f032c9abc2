pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit

// The topics of the course under a header of how many cases are learned; a tap opens the topic.
ListView {
    id: root

    // topicCellsForView
    required property ItemsModel topics
    required property int learned
    required property int total
    property bool large: Adaptive.isLargeScreen

    signal topicTapped(int topicId)

    objectName: "topicsList"
    model: root.topics
    spacing: 8
    clip: true
    // No current item: its invisible highlight would follow the first row's first layout, drawing frames.
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    bottomMargin: 16
    Keys.onPressed: event => keyboard.step(event)

    header: ends.headerSlot

    CardListKeyboard {
        id: keyboard
        view: root
    }

    ListViewEnds {
        id: ends
        header: Column {
            width: root.width
            topPadding: 16
            bottomPadding: 16
            spacing: 8

            TvText {
                objectName: "learnedHeader"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, root.width)
                text: "Изучено " + root.learned + " из " + root.total + " задач"
                textStyle: ThemeAccessor.newTextStyles.heading.heading5
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(root.width, root.large ? 720 : 280)
                height: 6
                radius: 3
                color: Qt.rgba(ThemeAccessor.colors.primary.r, ThemeAccessor.colors.primary.g,
                               ThemeAccessor.colors.primary.b, 0.2)

                Rectangle {
                    objectName: "learnedBar"
                    width: root.total < 1 ? 0 : parent.width * Math.min(1, root.learned / root.total)
                    height: parent.height
                    radius: 3
                    visible: width > 0
                    color: ThemeAccessor.colors.primary
                }
            }
        }
    }

    delegate: MultiCasesTopicCellWidget {
        required property var modelData
        width: root.width
        topic: modelData
        onTapped: root.topicTapped(modelData.topicId)
    }
}
