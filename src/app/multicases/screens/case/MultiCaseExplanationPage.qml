import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// "Обоснование": why an answer is right, scrolling within at most 400 px.
RawMaterialDialog {
    id: root

    property AppRouter router
    property string explanation

    title: "Обоснование"
    content: [
        Item {
            // The dialog's content is a column layout: without this it gives the item its implicit width, none.
            Layout.fillWidth: true
            implicitHeight: Math.min(text.implicitHeight, 400, root.areaHeight * 0.8)

            Flickable {
                id: scroller
                objectName: "explanationScroller"
                anchors.fill: parent
                clip: true
                contentHeight: text.implicitHeight
                boundsBehavior: Flickable.StopAtBounds

                TextWithLinks {
                    id: text
                    objectName: "explanationText"
                    width: scroller.width
                    content: root.explanation
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 22
                visible: scroller.contentHeight > scroller.height
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: ThemeAccessor.colors.background.dialog }
                }
            }
        }
    ]
    actions: [
        DialogActionButton {
            objectName: "close"
            title: "Закрыть"
            onTapped: root.router.back()
        }
    ]
}
