import QtQuick
import Tavrimo.Kit

// The question's picture, 200 px high, with a zoom icon under it; a tap opens it full screen.
Item {
    id: root

    required property string url

    signal opened(string url)

    width: parent ? parent.width : implicitWidth
    implicitHeight: 200 + 4 + 24

    Image {
        id: picture
        objectName: "questionImage"
        width: parent.width
        height: 200
        source: root.url
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignHCenter
    }

    Spinner {
        anchors.centerIn: picture
        visible: picture.status === Image.Loading
    }

    TvText {
        anchors.fill: picture
        visible: picture.status === Image.Error
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        color: ThemeAccessor.colors.text.hint
        text: "Не удалось загрузить картинку. Проверьте интернет-соединение."
    }

    TintedIcon {
        anchors.right: parent.right
        y: 204
        width: 24
        height: 24
        iconSource: "qrc:/assets/icons/zoom_in.svg"
        color: ThemeAccessor.colors.text.primary
    }

    ClickHandler {
        onTapped: root.opened(root.url)
    }

    FocusRing {
        radius: 4
        accessibleName: "Увеличить картинку"
        onActivated: root.opened(root.url)
    }
}
