import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// One page of the Tests tab in the current layout, or a placeholder while the page is not built.
Item {
    id: root

    // Null shows the placeholder.
    property TrainingTabPage page: null
    readonly property bool large: Adaptive.isLargeScreen

    TrainingTabHost {
        id: host
        page: root.page
        large: root.large
        onSwapped: root.show()
    }

    // The holder the loaded view was given.
    property QtObject shownHolder: null

    function show() {
        if (loader.item && shownHolder === host.holder)
            return
        shownHolder = host.holder
        if (host.holder)
            loader.setSource(host.view, { cubit: host.holder })
        else
            loader.source = ""
    }

    Component.onCompleted: show()

    Loader {
        id: loader
        anchors.fill: parent
    }

    TvText {
        objectName: "pageNotReady"
        visible: !host.holder
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 32)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Раздел скоро появится"
        textStyle: ThemeAccessor.newTextStyles.body.body3
        color: ThemeAccessor.colors.text.secondary
    }
}
