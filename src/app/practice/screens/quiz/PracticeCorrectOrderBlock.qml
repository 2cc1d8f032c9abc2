pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// The order that was right, shown after a wrong answer: each answer with its place, outlined in green.
Column {
    id: root

    property var texts: []

    spacing: 12

    TvText {
        objectName: "correctOrderHeading"
        width: root.width
        wrapMode: Text.Wrap
        textStyle: ThemeAccessor.textStyles.style5
        text: "Правильный ответ:"
    }

    Repeater {
        model: root.texts

        Rectangle {
            required property int index
            required property string modelData

            objectName: "correctOrder" + index
            width: root.width
            implicitHeight: line.implicitHeight + 32
            radius: 10
            color: ThemeAccessor.colors.background.page
            border.width: 1
            border.color: ThemeAccessor.colors.additional.green

            TvText {
                id: line
                x: 16
                y: 16
                width: parent.width - 32
                wrapMode: Text.Wrap
                textStyle: ThemeAccessor.textStyles.style8
                text: (parent.index + 1) + ". " + parent.modelData
            }
        }
    }
}
