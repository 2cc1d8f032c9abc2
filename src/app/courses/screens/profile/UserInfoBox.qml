pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The account box: a spinner while the account is checked, the sign-up and sign-in offer, or the
// logged-in user with the logout and the profile editing; either with the account's notice when it has one.
Item {
    id: root
    objectName: "accountBox"

    required property UserInfoCubit cubit
    property bool large: false
    readonly property real spinnerSize: 24

    // The sign-in line's width: narrower, it would have to break.
    implicitWidth: Math.max(260, signInLine.implicitWidth)
    implicitHeight: cubit.kind === "loading" ? spinnerSize + (large ? 72 : 32)
                  : cubit.kind === "notLoggedIn" ? offer.implicitHeight
                  : user.implicitHeight

    // What a state does not show is not made: the tab's first visit makes only the state it shows. The spinner is
    // made once the box is in the window: it finds the route it is shown in as it is made, to stop while covered.
    BoundLoader {
        anchors.centerIn: parent
        active: root.cubit.kind === "loading" && root.Window.window !== null

        sourceComponent: Spinner {
            width: root.spinnerSize
            height: root.spinnerSize
        }
    }

    Column {
        id: offer
        anchors.centerIn: parent
        width: parent.width
        spacing: 12
        visible: root.cubit.kind === "notLoggedIn"

        // Kept off the edges as the logged-in texts are: the small layout's box is as wide as the window.
        Notice {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            text: root.cubit.notice
        }

        TvButton {
            objectName: "signUp"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(260, parent.width)
            height: 44
            title: "Зарегистрироваться"
            onClicked: root.cubit.onSignUpTap()
        }

        // One centred line; the large profile card gives the box the room for it.
        Row {
            id: signInLine
            anchors.horizontalCenter: parent.horizontalCenter

            TvText {
                id: prompt
                text: "Уже есть аккаунт? Нажмите "
                textStyle: ThemeAccessor.newTextStyles.body.body3
                color: ThemeAccessor.colors.text.primary
            }

            TvText {
                id: signIn
                objectName: "signIn"
                text: "войти"
                textStyle: ThemeAccessor.newTextStyles.body.body3
                color: ThemeAccessor.colors.text.link

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                ClickHandler {
                    onTapped: root.cubit.onSignInTap()
                }

                FocusRing {
                    radius: 4
                    accessibleName: "Войти"
                    onActivated: root.cubit.onSignInTap()
                }
            }
        }
    }

    Item {
        id: user
        anchors.fill: parent
        implicitHeight: details.implicitHeight

        // Small: the avatar left of the texts; large: everything stacked and centred.
        BoundLoader {
            id: details
            x: root.large ? 0 : 16
            width: parent.width - 2 * x
            anchors.verticalCenter: parent.verticalCenter
            active: root.cubit.kind === "loggedIn"
            sourceComponent: root.large ? largeUser : smallUser
        }

        BoundLoader {
            x: root.large ? 0 : parent.width - width - 8
            y: 0
            active: root.cubit.kind === "loggedIn"

            sourceComponent: BarIconButton {
                objectName: "editProfile"
                iconSource: "qrc:/assets/icons/edit.svg"
                iconColor: ThemeAccessor.colors.text.secondary
                accessibleName: "Редактировать профиль"
                onClicked: root.cubit.onEditProfileTap()
            }
        }
    }

    Component {
        id: smallUser

        Row {
            spacing: 16

            Image {
                width: 80
                height: 80
                sourceSize.width: 160
                sourceSize.height: 160
                source: "qrc:/assets/profile/avatar.svg"
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 96 - 40
                spacing: 4

                UserTexts {
                    width: parent.width
                    horizontal: Qt.AlignLeft
                    email: root.cubit.email
                    notice: root.cubit.notice
                    busy: root.cubit.loggingOut
                    onSignOut: root.cubit.onSignOutTap()
                }
            }
        }
    }

    Component {
        id: largeUser

        Column {
            spacing: 8

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                sourceSize.width: 240
                sourceSize.height: 240
                source: "qrc:/assets/profile/avatar.svg"
            }

            UserTexts {
                width: parent.width
                horizontal: Qt.AlignHCenter
                email: root.cubit.email
                notice: root.cubit.notice
                busy: root.cubit.loggingOut
                oneLine: true
                onSignOut: root.cubit.onSignOutTap()
            }
        }
    }

    component UserTexts: Column {
        id: texts

        property int horizontal: Qt.AlignLeft
        property string email
        property string notice
        property bool oneLine: false
        // The logout runs: the link waits, with a turning mark beside it.
        property bool busy: false

        signal signOut()

        spacing: 4

        TvText {
            width: parent.width
            horizontalAlignment: texts.horizontal
            text: "Вы"
            textStyle: ThemeAccessor.newTextStyles.body.body4
            color: ThemeAccessor.colors.text.secondary
        }

        TvText {
            objectName: "email"
            width: parent.width
            horizontalAlignment: texts.horizontal
            text: texts.email
            maximumLineCount: texts.oneLine ? 1 : 2
            elide: Text.ElideRight
            wrapMode: Text.WrapAnywhere
            textStyle: ThemeAccessor.newTextStyles.heading.heading5
            color: ThemeAccessor.colors.text.primary
        }

        Row {
            anchors.horizontalCenter: texts.horizontal === Qt.AlignHCenter ? parent.horizontalCenter : undefined
            spacing: 8

            TvTextButton {
                objectName: "signOut"
                anchors.verticalCenter: parent.verticalCenter
                title: "Выйти из аккаунта"
                enabled: !texts.busy
                onTapped: texts.signOut()
            }

            BoundLoader {
                anchors.verticalCenter: parent.verticalCenter
                visible: active
                active: texts.busy

                sourceComponent: Spinner {
                    objectName: "signOutBusy"
                }
            }
        }

        Notice {
            width: parent.width
            horizontalAlignment: texts.horizontal
            text: texts.notice
        }
    }

    // Why the login may not last or did not complete: the user has to know before relying on it.
    component Notice: TvText {
        objectName: "notice"
        visible: text !== ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        textStyle: ThemeAccessor.textStyles.style21
        color: ThemeAccessor.colors.text.error
    }
}
