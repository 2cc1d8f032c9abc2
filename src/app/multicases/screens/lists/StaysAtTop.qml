import QtQuick

// A list at its top stays there when its header changes height (a title wrapping anew once the width is
// known, the statistics stacking), instead of hiding the header's upper part under the page's header.
QtObject {
    id: root

    required property Flickable view

    property bool atTop: true

    readonly property Connections watch: Connections {
        target: root.view
        function onContentYChanged() { root.atTop = root.view.contentY <= root.view.originY + 0.5 }
        function onOriginYChanged() {
            if (root.atTop)
                root.view.contentY = root.view.originY
        }
    }
}
