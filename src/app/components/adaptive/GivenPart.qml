import QtQuick

// A view another feature gives a page as {view, properties} (the streak button of the app bars and the
// sidebar): loaded by its address, so the kit never names the giver's types.
Loader {
    required property var part

    Component.onCompleted: setSource(part.view, part.properties)
}
