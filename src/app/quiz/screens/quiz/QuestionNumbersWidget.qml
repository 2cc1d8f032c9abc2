pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// The strip of question numbers over the pager; it keeps the current number in its middle.
Item {
    id: root

    required property QuestionNumbersCubit cubit

    function centreCurrent() {
        const cells = cubit.cells.count
        if (cells === 0 || strip.width <= 0)
            return
        const maxOffset = Math.max(0, strip.contentWidth + strip.leftMargin + strip.rightMargin - strip.width)
        const cell = (strip.width + maxOffset - 20) / cells
        const target = Math.max(0, Math.min(maxOffset, cubit.currentIndex * cell - strip.width / 2 + 10 + cell / 2))
        // The offset counts from the start of the 10 px space before the first cell.
        if (Math.abs(target - strip.leftMargin - strip.contentX) < 0.5)
            return
        scroll.to = target - strip.leftMargin
        scroll.restart()
    }

    implicitHeight: 12 + 52

    readonly property int currentIndex: cubit.currentIndex
    onCurrentIndexChanged: afterLayout.restart()

    // Scrolls once the new cells are laid out.
    Timer {
        id: afterLayout
        interval: 0
        onTriggered: root.centreCurrent()
    }

    ListView {
        id: strip
        objectName: "numberStrip"
        y: 12
        width: parent.width
        height: 52
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.cubit.cells
        leftMargin: 10
        rightMargin: 10
        onWidthChanged: afterLayout.restart()

        delegate: QuestionNumberCell {
            required property int index
            objectName: "numberCell" + index
            y: 1
            onTapped: root.cubit.selectQuestion(index)
        }

        NumberAnimation {
            id: scroll
            target: strip
            property: "contentX"
            duration: 350
            easing.type: Easing.InOutQuad
        }
    }

    Repeater {
        model: 2

        // The cells slide out under a fade from the page colour at each end.
        delegate: Rectangle {
            id: fade
            required property int index
            readonly property color page: ThemeAccessor.colors.background.page
            readonly property color clear: Qt.rgba(page.r, page.g, page.b, 0)
            x: index === 0 ? 0 : root.width - width
            y: 12
            width: 20
            height: 52
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: fade.index === 0 ? fade.page : fade.clear
                }
                GradientStop {
                    position: 1
                    color: fade.index === 0 ? fade.clear : fade.page
                }
            }
        }
    }
}
