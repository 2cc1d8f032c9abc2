pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Tavrimo.Kit

// The borderless white search field of small app bars; takes the focus when it appears.
TextField {
    id: root

    property string hint

    signal submitted(string text)

    font: ThemeAccessor.textStyles.style3.font
    color: ThemeAccessor.colors.text.onPrimary
    bottomPadding: 12
    topPadding: 0
    leftPadding: 0
    rightPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    background: null
    placeholderText: ""
    cursorDelegate: Rectangle {
        width: 2
        color: ThemeAccessor.colors.text.onPrimary
        visible: root.activeFocus
    }

    onAccepted: submitted(text)
    Component.onCompleted: forceActiveFocus()

    TvText {
        anchors.fill: parent
        anchors.bottomMargin: root.bottomPadding
        verticalAlignment: Text.AlignVCenter
        visible: root.text.length === 0
        text: root.hint
        textStyle: ThemeAccessor.textStyles.style5
        color: ThemeAccessor.colors.text.onPrimary.alpha(0.5)
        elide: Text.ElideRight
    }
}
