import QtQuick
import Tavrimo.Kit

// An answer of a choice question. Its colours move from the rest colours to those of its state;
// a right answer the user missed blinks once when the answers are checked.
Rectangle {
    id: root

    property string text
    property bool isSelected
    property bool isChecked
    // "idle", "success" (chosen and right), "failed" (chosen and wrong), "corrected" (right, not chosen)
    property string answerState: "idle"
    property Component leading

    // 0 shows the rest colours, 1 the state's colours.
    property real progress: 1
    // The state whose colours are on screen: only a checked answer shows its state.
    property string shownState: isChecked ? answerState : "idle"
    readonly property alias blinking: blink.running

    readonly property color restBorder: ThemeAccessor.colors.background.divider
    readonly property color restBackground: ThemeAccessor.colors.background.card
    readonly property bool isRight: answerState === "success" || answerState === "corrected"
    readonly property color targetBackground: isChecked
        ? (isRight ? ThemeAccessor.colors.background.success
                   : answerState === "failed" ? ThemeAccessor.colors.background.error : restBackground)
        : (isSelected ? ThemeAccessor.colors.background.info : restBackground)
    readonly property color targetBorder: isChecked
        ? (isRight ? ThemeAccessor.colors.text.success
                   : answerState === "failed" ? ThemeAccessor.colors.text.error : restBorder)
        : (isSelected ? ThemeAccessor.colors.primary : restBorder)

    signal tapped()
    signal imageOpened(url source, string heroTag)

    // Moves the keyboard here, as Tab would.
    function takeKeyboard() {
        ring.forceActiveFocus(Qt.TabFocusReason)
    }

    function mix(from, to, t) {
        return Qt.rgba(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                       from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t)
    }

    // The state and the check may change one after the other in either order: the blink follows
    // what comes on screen, not which of them changed last.
    function settle() {
        const state = isChecked ? answerState : "idle"
        const becameCorrected = state === "corrected" && shownState !== "corrected"
        shownState = state
        if (becameCorrected) {
            blink.restart()
        } else {
            blink.stop()
            progress = 1
        }
    }

    onAnswerStateChanged: settle()
    onIsSelectedChanged: settle()
    onIsCheckedChanged: settle()

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(20, label.implicitHeight) + 32
    radius: 12
    color: mix(restBackground, targetBackground, progress)
    border.width: 1
    border.color: mix(restBorder, targetBorder, progress)

    SequentialAnimation {
        id: blink
        PropertyAction { target: root; property: "progress"; value: 0 }
        PauseAnimation { duration: 100 }
        NumberAnimation { target: root; property: "progress"; from: 0; to: 1; duration: 120 }
        NumberAnimation { target: root; property: "progress"; from: 1; to: 0; duration: 120 }
        NumberAnimation { target: root; property: "progress"; from: 0; to: 1; duration: 120 }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        visible: tap.pressed
        color: Qt.rgba(ThemeAccessor.colors.text.primary.r, ThemeAccessor.colors.text.primary.g,
                       ThemeAccessor.colors.text.primary.b, 0.08)
    }

    BoundLoader {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        sourceComponent: root.leading
    }

    TextWithImagesWidget {
        id: label
        x: 12 + 20 + 18
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x - 12
        text: root.text
        textStyle: ThemeAccessor.textStyles.style8
        onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
    }

    ClickHandler {
        id: tap
        onTapped: root.tapped()
    }

    FocusRing {
        id: ring
        radius: 12
        accessibleName: RichTextFormatter.plainText(root.text)
        onActivated: root.tapped()
    }
}
