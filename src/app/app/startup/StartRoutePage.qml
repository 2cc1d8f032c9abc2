import QtQuick
import Tavrimo.Kit

// The start route: an empty page while the first screen is chosen.
Rectangle {
    color: ThemeAccessor.colors.background.page
}
