pragma ComponentBehavior: Bound

import QtQuick

// Every section of a case's condition, in order.
Column {
    id: root

    // [{title, text}]
    property var sections: []

    signal imageOpened(url source, string heroTag)

    Repeater {
        model: root.sections

        MultiCaseDescriptionCell {
            required property var modelData
            width: root.width
            title: modelData.title
            text: modelData.text
            onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
        }
    }
}
