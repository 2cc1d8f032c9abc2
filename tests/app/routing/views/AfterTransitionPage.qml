import QtQuick
import Tavrimo

Rectangle {
    property string title
    property int completions: 0
    color: "#2E7D32"

    AfterRouteTransition {
        onCompleted: parent.completions += 1
    }
}
