import QtQuick
import Tavrimo.Kit

// Shown for a course whose content has no themes.
Item {
    id: root

    property string courseName

    Column {
        objectName: "emptySections"
        x: 42
        width: parent.width - 84
        // An eighth of the free height above the centre.
        y: Math.max(0, (parent.height - height) / 2 * (1 - 0.25))
        spacing: 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 156
            height: 156
            sourceSize.width: 156
            sourceSize.height: 156
            source: "qrc:/assets/training/empty_sections.svg"
        }

        Item { width: 1; height: 32 }

        TvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Для этой специальности пока нет разделения на темы"
            textStyle: ThemeAccessor.newTextStyles.heading.heading5
        }

        Item { width: 1; height: 12 }

        TvText {
            objectName: "emptySectionsText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            // The name comes from content: as written, so it can never add markup.
            text: "Мы работаем над добавлением тем для специальности <span style=\"font-weight:600\">"
                  + RichTextFormatter.textHtml(root.courseName)
                  + "</span>. Загляните позже."
            textStyle: ThemeAccessor.newTextStyles.body.body3
            color: ThemeAccessor.colors.text.secondary
        }
    }
}
