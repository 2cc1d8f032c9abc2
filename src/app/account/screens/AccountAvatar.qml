import QtQuick
import QtQuick.Layouts

// The person picture at the top of the login and registration forms.
Image {
    Layout.alignment: Qt.AlignHCenter
    Layout.preferredWidth: 100
    Layout.preferredHeight: 100
    sourceSize.width: 200
    sourceSize.height: 200
    source: "qrc:/assets/profile/avatar.svg"
}
