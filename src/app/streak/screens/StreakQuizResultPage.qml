pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Streak

// "/streak/day_finished": the fire plays while the day is reported; the headline, the week, the
// count and "Закрыть" appear once both the outcome is known and the fire is far enough along.
Rectangle {
    id: page

    required property StreakQuizResultCubit cubit
    // The fire's animation file.
    property url fireSource: "qrc:/assets/animations/Fire.json"

    property bool animationFarEnough: false
    readonly property bool detailsShown: cubit.kind === "loaded" && animationFarEnough

    color: ThemeAccessor.colors.background.page

    EnclosingRoute {
        id: route
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        FadeInWidget {
            Layout.fillWidth: true
            Layout.maximumWidth: 600
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: headline.implicitHeight
            direction: "down"
            shown: page.detailsShown

            ColumnLayout {
                id: headline
                width: parent.width
                spacing: 8

                TvText {
                    objectName: "title"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: page.cubit.title
                    textStyle: ThemeAccessor.textStyles.style4
                    color: ThemeAccessor.colors.text.primary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                TvText {
                    objectName: "text"
                    Layout.fillWidth: true
                    visible: text !== ""
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: page.cubit.text
                    textStyle: ThemeAccessor.textStyles.style9
                    color: ThemeAccessor.colors.text.secondary
                }
            }
        }

        FadeInWidget {
            Layout.fillWidth: true
            Layout.maximumWidth: 600
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: weekCard.implicitHeight
            direction: "down"
            shown: page.detailsShown

            CardTile {
                id: weekCard
                width: parent.width
                implicitHeight: week.implicitHeight + 32

                WeekDaysRow {
                    id: week
                    objectName: "week"
                    x: 16
                    y: 16
                    width: parent.width - 32
                    statuses: page.cubit.weekDays
                    todayIndex: page.cubit.todayIndex
                    animate: page.detailsShown
                    delay: 300
                }
            }
        }

        // The fire fills the rest from the top centre; the count lies over its lower part.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120

            Loader {
                id: fire
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                width: Math.min(parent.width, parent.height)
                height: width
                Component.onCompleted: fire.setSource("FireAnimation.qml", { source: page.fireSource })
                // Without the animation module the page goes on without the fire.
                onStatusChanged: {
                    if (status === Loader.Error)
                        page.animationFarEnough = true
                }
            }

            Connections {
                target: fire.item
                ignoreUnknownSignals: true
                function onFarEnough() { page.animationFarEnough = true }
            }

            FadeInWidget {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: parent.width
                implicitHeight: countColumn.implicitHeight
                direction: "up"
                shown: page.detailsShown

                ColumnLayout {
                    id: countColumn
                    width: parent.width
                    spacing: 4

                    Text {
                        objectName: "count"
                        Layout.alignment: Qt.AlignHCenter
                        text: page.cubit.countText
                        textFormat: Text.PlainText
                        font.family: ThemeAccessor.textStyles.style1.font.family
                        font.pixelSize: 56
                        font.weight: Font.Bold
                        color: "transparent"
                        style: Text.Outline
                        styleColor: ThemeAccessor.colors.primary
                    }

                    TvText {
                        objectName: "countCaption"
                        Layout.alignment: Qt.AlignHCenter
                        text: page.cubit.countCaption
                        textStyle: ThemeAccessor.textStyles.style5
                        color: ThemeAccessor.colors.text.primary
                    }
                }
            }
        }

        // Under the fire, not over it: a long note would push the count up into the flame.
        FadeInWidget {
            Layout.fillWidth: true
            Layout.maximumWidth: 600
            Layout.alignment: Qt.AlignHCenter
            visible: notice.text !== ""
            implicitHeight: notice.implicitHeight
            direction: "up"
            shown: page.detailsShown

            TvText {
                id: notice
                objectName: "notice"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: page.cubit.notice
                textStyle: ThemeAccessor.textStyles.style12
                color: ThemeAccessor.colors.text.secondary
            }
        }

        FadeInWidget {
            Layout.fillWidth: true
            implicitHeight: closeButton.implicitHeight
            direction: "up"
            shown: page.detailsShown

            TvButton {
                id: closeButton
                objectName: "close"
                anchors.horizontalCenter: parent.horizontalCenter
                title: "Закрыть"
                onClicked: route.goBack()
            }
        }
    }
}
