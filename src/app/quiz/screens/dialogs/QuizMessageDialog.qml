pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// The quiz's message dialogs: an optional icon, a title, a text and a row of answers.
MaterialDialog {
    id: root

    required property QuizRouteCloser closer
    // Each button: { title, answer (true, false or none), red }.
    required property var buttons
    property url iconSource
    property bool redIcon: false

    hasImage: String(iconSource) !== ""
    image: TintedIcon {
        iconSource: root.iconSource
        color: root.redIcon ? ThemeAccessor.colors.additional.red : ThemeAccessor.colors.primary
    }

    actions: Repeater {
        model: root.buttons

        DialogActionButton {
            required property var modelData

            objectName: "button_" + modelData.title
            title: modelData.title
            color: modelData.red ? ThemeAccessor.colors.additional.red : ThemeAccessor.colors.text.link
            onTapped: {
                if (modelData.answer === undefined)
                    root.closer.close()
                else
                    root.closer.answer(modelData.answer)
            }
        }
    }
}
