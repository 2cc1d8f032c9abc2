import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrimo.Kit

// The dialog surface at its natural size, limited by the area it is shown in (the window by
// default). Content that does not fit scrolls; the actions below it stay in sight.
FocusScope {
    id: root

    property string title
    // Items, not components: a component declared in a file with bound components could not be
    // made here, outside the file that declares it.
    // Shown under the title, as wide as the dialog.
    property alias content: contentColumn.data
    // Shown above the title, filling imageWidth × imageHeight.
    property alias image: imageHolder.data
    // A dialog whose picture depends on its data may set it.
    property bool hasImage: imageHolder.children.length > 0
    property real imageWidth: 24
    property real imageHeight: 24
    property alias actions: actionRow.data
    // Space taken at the bottom by the on-screen keyboard or similar.
    property real bottomInset: 0
    property real areaWidth: Window.width
    property real areaHeight: Window.height

    // The stock dialog frame keeps 40 px on each side and 24 above and below.
    readonly property real availableWidth: areaWidth - 80
    readonly property real surfaceWidth: availableWidth <= 400 ? availableWidth - 10 : 400
    readonly property real maxSurfaceHeight: areaHeight - 48 - bottomInset - 60

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    // The keyboard scrolls a long message while the focus stays on the actions.
    Keys.onPressed: event => event.accepted = scroll.scrollByKey(event)

    implicitWidth: surfaceWidth
    implicitHeight: Math.min(24 + column.implicitHeight + 24 + actionRow.implicitHeight + 24, maxSurfaceHeight)

    Rectangle {
        anchors.fill: parent
        radius: 28
        color: ThemeAccessor.colors.background.dialog
    }

    // The content keeps 4 px inside the scrolling area, where the focus rings of its rows are drawn.
    ReadingScroll {
        id: scroll
        x: 20
        y: 20
        width: parent.width - 40
        height: parent.height - 20 - 20 - actionRow.height - 24
        contentHeight: column.implicitHeight + 8
        keyStep: 40
        activeFocusOnTab: false
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: 4
            y: 4
            width: scroll.width - 8
            spacing: 0

            // Sizes the picture to fill it.
            StackLayout {
                id: imageHolder
                Layout.alignment: Qt.AlignHCenter
                // A layout would otherwise stretch across the dialog.
                Layout.fillWidth: false
                Layout.preferredWidth: root.imageWidth
                Layout.preferredHeight: root.imageHeight
                Layout.bottomMargin: 16
                visible: root.hasImage
            }

            TvText {
                Layout.fillWidth: true
                horizontalAlignment: root.hasImage ? Text.AlignHCenter : Text.AlignLeft
                wrapMode: Text.Wrap
                text: root.title
                textStyle: ThemeAccessor.textStyles.style20
                color: ThemeAccessor.colors.text.primary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            ColumnLayout {
                id: contentColumn
                Layout.fillWidth: true
                Layout.topMargin: 16
                spacing: 0
            }
        }
    }

    // Actions too wide for the surface share its width in proportion and elide their titles.
    Row {
        id: actionRow

        readonly property real gaps: Math.max(0, children.length - 1) * spacing
        readonly property real naturalWidth: {
            let total = 0
            for (let i = 0; i < children.length; ++i)
                total += children[i].implicitWidth
            return total
        }
        readonly property real shrink: Math.min(1, (root.width - 48 - gaps) / Math.max(1, naturalWidth))

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        spacing: 8
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i) {
                const action = children[i]
                action.width = Qt.binding(() => action.implicitWidth * actionRow.shrink)
            }
        }
    }
}
