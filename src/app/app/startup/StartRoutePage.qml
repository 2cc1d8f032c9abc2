import QtQuick
import Tavrimo

// The start route: an empty page while the first screen is chosen.
Rectangle {
    color: ThemeAccessor.colors.background.page
}
