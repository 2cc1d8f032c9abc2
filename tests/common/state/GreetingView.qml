import QtQuick

// Renders whatever state the holder is in; no logic beyond choosing what to show.
Rectangle {
    id: root

    required property QtObject cubit

    width: 360
    height: 96
    color: "#ffffff"

    Text {
        objectName: "loadingText"
        anchors.centerIn: parent
        visible: root.cubit.kind === "loading"
        text: "Загрузка…"
        font.pixelSize: 18
        color: "#6b7280"
    }

    Text {
        objectName: "dataText"
        anchors.centerIn: parent
        visible: root.cubit.kind === "data"
        text: root.cubit.text
        font.pixelSize: 22
        color: "#111827"
    }

    Text {
        objectName: "errorText"
        anchors.centerIn: parent
        visible: root.cubit.kind === "error"
        text: root.cubit.message
        font.pixelSize: 18
        color: "#b91c1c"
    }
}
