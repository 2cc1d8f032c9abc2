import QtQuick
import Tavrimo

// An account page that this version does not have yet.
Item {
    id: page

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            title: "Аккаунт"

            Message {}
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            title: "Аккаунт"

            Message {}
        }
    }

    component Message: TvText {
        objectName: "accountPlaceholder"
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 480)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Вход и регистрация появятся в следующей версии приложения"
        textStyle: ThemeAccessor.textStyles.style21
        color: ThemeAccessor.colors.text.primary
    }
}
