import QtQuick
import Tavrimo.Kit

// The back button of headers and app bars: the platform back action of the page's route. The
// scaffolds show it only when there is a route to go back to.
BarIconButton {
    id: root

    objectName: "backButton"
    iconSource: "qrc:/assets/icons/back.svg"
    iconColor: ThemeAccessor.colors.text.onPrimary
    accessibleName: "Назад"
    onClicked: enclosingRoute.goBack()

    EnclosingRoute {
        id: enclosingRoute
    }
}
