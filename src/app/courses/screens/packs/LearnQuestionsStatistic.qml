pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The pack's statistics: question count, best short-exam result and the favourites and mistakes
// filters, whose switches show only while the pack holds such questions.
CardTile {
    id: root

    required property LearnQuestionsCubit cubit

    implicitHeight: rows.implicitHeight + 2

    component Line: Item {
        id: line

        required property string label
        property string value
        property bool hasSwitch: false
        property bool isOn: false
        property bool divided: true

        signal toggled()

        width: parent ? parent.width : 0
        implicitHeight: Math.max(labelText.implicitHeight, control.visible ? control.implicitHeight : 0) + 24

        TvText {
            id: labelText
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 16 - (control.visible ? control.width + 8 : valueText.width)
            text: line.label
            textStyle: ThemeAccessor.newTextStyles.info.info3
            wrapMode: Text.Wrap
        }

        TvText {
            id: valueText
            objectName: "value"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 52
            visible: line.value !== ""
            horizontalAlignment: Text.AlignHCenter
            text: line.value
            textStyle: ThemeAccessor.newTextStyles.info.info4
            elide: Text.ElideRight
        }

        TvSwitch {
            id: control
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: line.hasSwitch
            checked: line.isOn
            Accessible.name: line.label
            onToggled: {
                line.toggled()
                // The holder decides; the switch shows what it says.
                checked = Qt.binding(() => line.isOn)
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            x: 16
            width: parent.width - 32
            height: 1
            visible: line.divided
            color: ThemeAccessor.colors.background.divider
        }
    }

    Column {
        id: rows
        x: 1
        y: 1
        width: root.width - 2

        Line {
            label: "Количество вопросов"
            value: String(root.cubit.questionsCount)
        }

        Line {
            label: "Лучший результат зачета"
            value: root.cubit.bestShortExamResult + "%"
        }

        Line {
            objectName: "favoritesLine"
            label: "В избранном: " + root.cubit.favoritesQuestions + " вопросов"
            hasSwitch: root.cubit.hasFavoritesSwitch
            isOn: root.cubit.showOnlyFavorites
            onToggled: root.cubit.toggleShowOnlyFavorites()
        }

        Line {
            objectName: "mistakesLine"
            label: "Ошибки в блоке: " + root.cubit.mistakesQuestions + " вопросов"
            hasSwitch: root.cubit.hasMistakesSwitch
            isOn: root.cubit.showOnlyMistakes
            divided: false
            onToggled: root.cubit.toggleShowOnlyMistakes()
        }
    }
}
