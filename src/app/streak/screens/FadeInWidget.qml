import QtQuick

// Shows its content faded and shifted in from one side whenever `shown` turns true; keeps its
// place while hidden, so nothing moves when it appears.
Item {
    id: root

    property bool shown: false
    // Where the content travels: "up", "down", "left" or "right".
    property string direction: "up"
    default property alias content: holder.data


    Item {
        id: holder

        readonly property real startX: root.direction === "left" ? 0.15 * root.width
                                      : root.direction === "right" ? -0.15 * root.width : 0
        readonly property real startY: root.direction === "up" ? 0.15 * root.height
                                      : root.direction === "down" ? -0.15 * root.height : 0

        width: root.width
        height: root.height
        enabled: root.shown
        opacity: root.shown ? 1 : 0
        x: root.shown ? 0 : startX
        y: root.shown ? 0 : startY

        Behavior on opacity { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
        Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
        Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
    }
}
