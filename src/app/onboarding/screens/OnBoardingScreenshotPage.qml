import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// One feature: its title, its description and its picture in the current appearance.
ColumnLayout {
    id: root

    property bool compact: false
    // {id, title, description, picture}
    property var feature

    spacing: 16

    Item {
        Layout.preferredHeight: root.compact ? 60 : 120
    }

    OnBoardingTexts {
        Layout.fillWidth: true
        title: root.feature.title
        text: root.feature.description
    }

    Item {
        Layout.fillHeight: true
    }

    Illustration {
        objectName: "featurePicture_" + root.feature.id
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(320, root.width)
        Layout.preferredHeight: root.compact ? 260 : 350
        Layout.bottomMargin: 16
        name: root.feature.picture
    }
}
