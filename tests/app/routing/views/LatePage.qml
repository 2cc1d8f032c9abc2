import QtQuick

// A page whose content comes after the page itself, as the quiz's questions do.
Rectangle {
    property string title
    property bool contentShown: false
    color: "#2E7D32"
}
