import QtQuick

// A page drawn from a state holder, a title and a row per item, that counts the rows it makes and the changes
// that reach it.
Rectangle {
    id: page

    required property QtObject board
    property int rowsMade: 0
    property int updates: 0
    readonly property string shownTitle: board.title
    onShownTitleChanged: updates++

    objectName: "boardPage"
    color: "#2E7D32"

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Text {
            objectName: "boardTitle"
            text: page.shownTitle
            color: "white"
            font.pixelSize: 28
        }

        Repeater {
            model: page.board.rows
            onItemRemoved: page.updates++
            delegate: Rectangle {
                id: row
                required property var modelData
                width: 300
                height: 40
                color: modelData.colour
                onModelDataChanged: page.updates++
                Component.onCompleted: page.rowsMade++

                Text {
                    anchors.centerIn: parent
                    text: row.modelData.label
                    color: "white"
                    font.pixelSize: 18
                }
            }
        }
    }
}
