pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavrimo.Courses
import Tavrimo.Kit

// The large favourites page's sidebar: the number of questions (typed or a shortcut), whether
// not-learned questions go first, the start button and the legend of the card marks.
CardTile {
    id: root

    required property FavoritesLargeCubit cubit
    readonly property int notLearned: cubit.totalQuestionsCount - cubit.completedQuestionsCount

    implicitHeight: column.implicitHeight + 48 + 2

    // The count field keeps its own focus request inside: opening the page focuses nothing.
    FocusScope {
        anchors.fill: parent
        anchors.margins: 24

        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: column
                width: parent.width
                spacing: 0

                TvText {
                    Layout.fillWidth: true
                    text: "Решать избранное"
                    textStyle: ThemeAccessor.newTextStyles.heading.heading5
                    wrapMode: Text.Wrap
                }

                ChoiceQuestionsCountTextField {
                    objectName: "count"
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    stateText: root.cubit.countInput
                    helperText: "Введите количество вопросов, которое хотите прорешать"
                    onEdited: text => root.cubit.onCountChanged(text)
                    onSubmitted: {
                        if (root.cubit.isStartEnabled)
                            root.cubit.onStartTap()
                    }
                }

                Flow {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    spacing: 14

                    Repeater {
                        model: root.cubit.countShortcuts

                        QuizShortcutChip {
                            required property int modelData
                            objectName: "shortcut_" + modelData
                            width: 100
                            height: 40
                            title: String(modelData)
                            onTapped: root.cubit.onShortcutSelected(modelData)
                        }
                    }
                }

                CountCheckBoxTile {
                    objectName: "onlyNotLearned"
                    Layout.fillWidth: true
                    Layout.topMargin: 19
                    enabled: root.notLearned > 0
                    title: "Сначала неизученные (" + root.notLearned + ")"
                    subtitle: "Всего в избранном " + root.cubit.totalQuestionsCount + " вопросов"
                    value: root.cubit.onlyNotLearned
                    onChanged: value => root.cubit.onOnlyNotLearnedChanged(value)
                }

                TvButton {
                    objectName: "startButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    Layout.preferredHeight: 44
                    minWidth: 0
                    title: "Решать"
                    textColor: ThemeAccessor.colors.text.onPrimary
                    enabled: root.cubit.isStartEnabled
                    onClicked: root.cubit.onStartTap()
                }

                QuestionMarksLegend {
                    Layout.fillWidth: true
                    Layout.topMargin: 32
                }
            }
        }
    }
}
