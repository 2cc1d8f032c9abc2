import QtQuick

// The destinations of a page's main navigation: each entry is { icon: <svg url>, label: <text> }.
QtObject {
    property var destinations: []
    property int selectedIndex: 0

    signal destinationSelected(int index)
}
