import QtQuick
import Tavrimo.Kit

// The arrow at the right end of a row that opens something.
TintedIcon {
    width: 24
    height: 24
    iconSource: "qrc:/assets/profile/chevron_right.svg"
    color: ThemeAccessor.colors.text.secondary
}
