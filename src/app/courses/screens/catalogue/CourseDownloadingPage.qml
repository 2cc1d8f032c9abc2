import QtQuick
import QtQuick.Controls.Basic
import Tavrimo.Courses
import Tavrimo.Kit

// The download and update page: the phase being fetched, a way out at any time, and after a
// failure what can be done about it.
Rectangle {
    id: page

    required property CourseDownloadingBaseCubit cubit

    color: ThemeAccessor.colors.background.page

    EnclosingRoute {
        id: route
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 132
        spacing: 16

        Illustration {
            objectName: "downloadIllustration"
            anchors.horizontalCenter: parent.horizontalCenter
            name: "illustration_loading"
        }

        TvText {
            objectName: "heading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            text: page.cubit.heading
            textStyle: ThemeAccessor.textStyles.style5
            color: ThemeAccessor.colors.text.primary
        }

        ProgressBar {
            objectName: "progress"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(280, parent.width)
            visible: !page.cubit.failed
            // Its endless run stops while something covers the page.
            indeterminate: !route.covered
            // The running bar is drawn in this colour.
            palette.dark: ThemeAccessor.colors.accent
            background: Rectangle {
                implicitHeight: 4
                color: Qt.rgba(ThemeAccessor.colors.primary.r, ThemeAccessor.colors.primary.g,
                               ThemeAccessor.colors.primary.b, 0.2)
            }
        }

        TvText {
            objectName: "phase"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            visible: !page.cubit.failed
            text: page.cubit.phaseText
            textStyle: ThemeAccessor.textStyles.style21
            color: ThemeAccessor.colors.text.secondary
        }

        TvText {
            objectName: "failure"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: page.cubit.failed
            text: page.cubit.failureText
            textStyle: ThemeAccessor.textStyles.style21
            color: ThemeAccessor.colors.text.error
        }

        TvButton {
            objectName: "retry"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.cubit.failed && page.cubit.canRetry
            title: "Попробовать снова"
            onClicked: page.cubit.retry()
        }
    }

    Row {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 10
        anchors.rightMargin: 8

        TvTextButton {
            id: stopButton
            objectName: "stop"
            // Also after a failure: the way out keeps its name while the page is shown.
            title: "Отменить загрузку"
            horizontalPadding: 4
            focus: true
            onTapped: page.cubit.onStopLoading()

            FocusRing {
                radius: 8
                accessibleName: stopButton.title
                onActivated: page.cubit.onStopLoading()
            }
        }

        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            iconSource: "qrc:/assets/icons/close.svg"
            color: ThemeAccessor.colors.text.link

            ClickHandler {
                onTapped: page.cubit.onStopLoading()
            }
        }
    }
}
