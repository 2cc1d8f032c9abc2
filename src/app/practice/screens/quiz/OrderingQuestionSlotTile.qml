import QtQuick
import Tavrimo.Kit

// One numbered slot of an ordering question: empty (dashed, its number), filled (the answer and a drag
// handle), lit while a dragged answer hovers over it, green or red once judged.
Rectangle {
    id: root

    property int index
    property string text
    property bool isSubmitted
    // "none" until judged, then "right" or "wrong".
    property string result: "none"
    property bool hovered
    // Taken up by the keyboard to be moved with the arrows.
    property bool lifted

    readonly property bool filled: text !== ""
    readonly property bool showsHandle: filled && !isSubmitted
    readonly property bool dashed: !filled && !hovered && !isSubmitted
    readonly property color outline: hovered || lifted ? ThemeAccessor.colors.primary
                                   : isSubmitted && result === "right" ? ThemeAccessor.colors.additional.green
                                   : isSubmitted && result === "wrong" ? ThemeAccessor.colors.additional.red
                                   : isSubmitted ? ThemeAccessor.colors.background.divider
                                   : filled ? ThemeAccessor.colors.primary
                                            : ThemeAccessor.colors.background.divider
    readonly property alias handle: handleIcon

    implicitHeight: Math.max(42, label.implicitHeight + 32)
    radius: 10
    color: hovered ? ThemeAccessor.colors.background.card
         : isSubmitted && result === "right" ? ThemeAccessor.colors.background.success
         : isSubmitted && result === "wrong" ? ThemeAccessor.colors.background.error
         : isSubmitted || !filled ? ThemeAccessor.colors.background.card
                                  : ThemeAccessor.colors.background.info
    border.width: lifted ? 2 : 1
    border.color: dashed ? "transparent" : outline

    DashedBorderBox {
        visible: root.dashed
        outline: root.outline
    }

    TvText {
        id: label
        x: 16
        width: parent.width - 32 - (root.showsHandle ? handleIcon.width + 8 : 0)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: root.filled ? Text.AlignLeft : Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: ThemeAccessor.textStyles.style8
        color: root.filled ? ThemeAccessor.colors.text.primary : ThemeAccessor.colors.text.hint
        text: root.filled ? root.text : String(root.index + 1)
    }

    TintedIcon {
        id: handleIcon
        objectName: "dragHandle"
        visible: root.showsHandle
        width: 18
        height: 18
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        iconSource: "qrc:/assets/icons/drag_handle.svg"
        color: ThemeAccessor.colors.text.hint
    }
}
