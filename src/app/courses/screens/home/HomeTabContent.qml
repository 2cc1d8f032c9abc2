import QtQuick
import Tavrimo.Courses

// One tab: the view its builder names, with the properties (state holders) it was given.
Loader {
    id: root

    required property HomePage home
    required property int page

    Component.onCompleted: {
        const tab = home.tab(page)
        setSource(tab.view, tab.properties)
    }
}
