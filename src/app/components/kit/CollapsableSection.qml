import QtQuick

// Shows its content when `expanded`, growing and shrinking around the content's centre over 400 ms. Collapsed
// content is hidden, so its controls are out of the Tab order.
Item {
    id: root

    property bool expanded: true
    default property alias content: holder.data
    // 0 = collapsed, 1 = expanded.
    property real progress: expanded ? 1 : 0

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height * progress
    clip: true

    Behavior on progress {
        NumberAnimation {
            duration: 400
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
        }
    }

    Item {
        id: holder
        width: root.width
        height: childrenRect.height
        visible: root.expanded || root.progress > 0
        anchors.verticalCenter: parent.verticalCenter
    }
}
