import QtQuick
import QtQuick.Layouts
import Tavrimo

// The person picture at the top of the login and registration forms.
TintedIcon {
    Layout.alignment: Qt.AlignHCenter
    Layout.preferredWidth: 100
    Layout.preferredHeight: 100
    iconSource: "qrc:/assets/profile/avatar.svg"
    color: ThemeAccessor.colors.primary
}
