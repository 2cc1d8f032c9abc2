pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// One station ("/practice/station"): its official documents and videos, then the product's own materials.
PracticeAdaptiveScaffold {
    id: root

    required property PracticeStationCubit cubit

    title: cubit?.label ?? ""
    shareError: cubit?.shareError ?? ""
    body: Component {
        Flickable {
            id: scroller
            objectName: "stationScroller"
            property real topInset: 0
            contentWidth: width
            // The column starts below the large header, which the scroll must reach past too.
            contentHeight: column.y + column.height + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: column
                x: root.ringRoom
                y: scroller.topInset + 16
                width: scroller.width - 2 * root.ringRoom
                spacing: 8

                TvText {
                    objectName: "stationHeading"
                    width: parent.width
                    bottomPadding: 8
                    text: "Станция \"" + (root.cubit?.title ?? "") + "\""
                    textStyle: ThemeAccessor.textStyles.style5
                    color: ThemeAccessor.colors.text.primary
                    wrapMode: Text.Wrap
                }

                Repeater {
                    model: root.cubit?.officialMaterials ?? []

                    delegate: BoundLoader {
                        id: official
                        required property var modelData
                        required property int index
                        width: column.width
                        sourceComponent: modelData.kind === "document" ? documentCard : videoCard

                        Component {
                            id: documentCard
                            OfficialDocumentCard {
                                objectName: "officialDocument" + official.index
                                title: official.modelData.title
                                onTapped: root.cubit.openDocument(official.index)
                                onDownloadTapped: origin => root.cubit.downloadDocument(official.index, origin)
                                onBadgeTapped: root.cubit.showOfficialDocumentHint()
                            }
                        }

                        Component {
                            id: videoCard
                            PracticeMaterialCard {
                                objectName: "video" + official.index
                                iconSource: "qrc:/assets/practice/video_icon.svg"
                                title: official.modelData.title
                                onTapped: root.cubit.openVideo(official.index)
                            }
                        }
                    }
                }

                Row {
                    objectName: "preparationHeading"
                    visible: (root.cubit?.materials.count ?? 0) > 0
                    topPadding: 16
                    bottomPadding: 4
                    spacing: 8

                    TvText {
                        text: "Подготовка с Тавримо"
                        textStyle: ThemeAccessor.textStyles.style5
                        color: ThemeAccessor.colors.text.primary
                    }

                    Item {
                        objectName: "preparationInfo"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18

                        Image {
                            anchors.fill: parent
                            sourceSize.width: 18
                            sourceSize.height: 18
                            source: ThemeAccessor.isDark ? "qrc:/assets/practice/info_badge_icon_dark.svg"
                                                         : "qrc:/assets/practice/info_badge_icon_light.svg"
                        }

                        ClickHandler {
                            onTapped: root.cubit.showPreparationHint()
                        }

                        FocusRing {
                            radius: 9
                            accessibleName: "Что такое подготовка с Тавримо"
                            onActivated: root.cubit.showPreparationHint()
                        }
                    }
                }

                Repeater {
                    model: root.cubit?.materials ?? []

                    delegate: PracticeMaterialCard {
                        required property var modelData
                        required property int index
                        objectName: "material" + index
                        width: column.width
                        iconSource: modelData.kind === "test" ? "qrc:/assets/practice/test_icon.svg"
                                                              : "qrc:/assets/practice/checklist_icon.svg"
                        title: modelData.title
                        onTapped: root.cubit.openMaterial(index)
                    }
                }
            }
        }
    }
}
