pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// The "Практика" tab: the stations studied, the official stations list, the stations with their groups' notes,
// and the test over all stations.
PracticeAdaptiveScaffold {
    id: root

    required property PracticeMainCubit cubit

    title: "Практика"
    shareError: cubit?.shareError ?? ""
    body: Component {
        Flickable {
            id: scroller
            objectName: "practiceScroller"
            property real topInset: 0
            contentWidth: width
            // The column starts below the large header, which the scroll must reach past too.
            contentHeight: column.y + column.height + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: column
                x: root.ringRoom
                y: scroller.topInset
                width: scroller.width - 2 * root.ringRoom
                spacing: 8

                SliverProgressWidget {
                    objectName: "studiedProgress"
                    width: parent.width
                    label: root.cubit?.progressText ?? ""
                    progress: root.cubit?.progress ?? 0
                }

                OfficialDocumentCard {
                    objectName: "officialDocument"
                    width: parent.width
                    title: root.cubit?.documentTitle ?? ""
                    onTapped: root.cubit.openOfficialDocument()
                    onDownloadTapped: origin => root.cubit.downloadOfficialDocument(origin)
                    onBadgeTapped: root.cubit.showOfficialDocumentHint()
                }

                TvText {
                    objectName: "stationsHeading"
                    width: parent.width
                    topPadding: 16
                    bottomPadding: 4
                    // The first letter is the Latin C.
                    text: "Cтанции ОСКЭ"
                    textStyle: ThemeAccessor.textStyles.style5
                    color: ThemeAccessor.colors.text.primary
                }

                Repeater {
                    model: root.cubit?.items ?? []

                    delegate: BoundLoader {
                        id: row
                        required property var modelData
                        required property int index
                        width: column.width
                        // The rows the screen can show are made with the tab's first frame; the ones below it
                        // come a slice per frame after it. A row takes 32 px at the least.
                        asynchronous: row.index * 32 > row.Screen.height
                        sourceComponent: modelData.kind === "note" ? note : station

                        Component {
                            id: note
                            TvText {
                                objectName: "groupNote"
                                width: row.width
                                topPadding: 8
                                text: row.modelData.text
                                textStyle: ThemeAccessor.textStyles.style13
                                color: ThemeAccessor.colors.text.secondary
                                wrapMode: Text.Wrap
                            }
                        }

                        Component {
                            id: station
                            StationCard {
                                objectName: "station" + row.modelData.stationId
                                title: row.modelData.text
                                isDone: row.modelData.isDone
                                onTapped: root.cubit.openStation(row.modelData.stationId)
                            }
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: 68
                    visible: root.cubit?.allStationsTestAvailable ?? false

                    TvButton {
                        objectName: "allStationsTest"
                        anchors.centerIn: parent
                        title: "Тестирование по всем станциям"
                        onClicked: root.cubit.startAllStationsQuiz()
                    }
                }
            }
        }
    }
}
