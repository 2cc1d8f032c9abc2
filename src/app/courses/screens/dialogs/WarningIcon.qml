import QtQuick
import Tavrimo.Kit

// The warning mark of the update dialogs, in the theme's main colour.
TintedIcon {
    iconSource: "qrc:/assets/icons/warning.svg"
    color: ThemeAccessor.colors.primary
}
