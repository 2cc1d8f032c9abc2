pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo

// The large-layout cards, chips, streak button and content views with long Russian texts.
Window {
    id: window

    required property FireStreakButtonCubit streakCubit

    color: ThemeAccessor.colors.background.page

    Flickable {
        objectName: "scroller"
        anchors.fill: parent
        contentHeight: page.height + 32

        Column {
            id: page
            x: 16
            y: 16
            width: window.width - 32
            spacing: 16

            Rectangle {
                width: parent.width
                height: 56
                color: ThemeAccessor.colors.appBar

                TvText {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 120
                    text: "Кардиология и функциональная диагностика сердечно-сосудистой системы"
                    color: "white"
                    elide: Text.ElideRight
                }

                FireStreakButton {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    cubit: window.streakCubit
                }
            }

            Row {
                width: parent.width
                spacing: 16
                LearningProgressCard {
                    width: (parent.width - 16) / 2
                    title: "Изучено"; learned: 1234; total: 5678; unit: "вопросов"
                }
                LearningProgressCard {
                    width: (parent.width - 16) / 2
                    title: "Вопрос"; learned: 0; total: 0
                }
            }

            MultiCasesStatisticLarge {
                width: parent.width
                casesCount: 345
                studiedPercent: 42
                favoritesCount: 17
                showOnlyFavorites: true
            }

            TrainingFilterChips {
                width: parent.width
                filter: "completed"
                allCount: 1200; completedCount: 350; notCompletedCount: 850
            }

            TvFilterChipsBar {
                width: parent.width
                selectedIndex: 0
                items: [
                    { label: "Неотложные состояния в кардиологии и реаниматологии", count: 128 },
                    { label: "Фармакотерапия", count: 64 },
                    { label: "Электрокардиография", count: 12 },
                    { label: "Очень длинное название раздела, которое не помещается в одну строку даже на широком экране приложения", count: 3 }
                ]
            }

            SliverEqualHeightGrid {
                width: parent.width
                height: contentHeight
                interactive: false
                minItemWidth: 280
                maxCrossAxisCount: 3
                crossAxisSpacing: 16
                mainAxisSpacing: 16
                items: ItemsModel {
                    list: [
                        { name: "Острый коронарный синдром без подъёма сегмента ST: диагностика и лечение", subname: "Клинические рекомендации", total: 120, favorites: 4, done: true },
                        { name: "Артериальная гипертензия", subname: "", total: 80, favorites: 0, done: false },
                        { name: "Хроническая сердечная недостаточность", subname: "Раздел с очень длинным подзаголовком, который переносится на несколько строк", total: 95, favorites: 12, done: false },
                        { name: "Нарушения ритма", subname: "", total: 60, favorites: 1, done: true }
                    ]
                }
                itemDelegate: SectionCardDesktop {
                    required property var modelData
                    name: modelData.name
                    subname: modelData.subname
                    totalQuestionsCount: modelData.total
                    favoriteQuestionsCount: modelData.favorites
                    isCompleted: modelData.done
                }
            }

            QuestionWidget {
                width: parent.width
                questionState: ({ number: 1042, text: "Какой из перечисленных препаратов является препаратом выбора для купирования пароксизма наджелудочковой тахикардии у пациента со стабильной гемодинамикой?",
                          imageRef: "", isFavorite: true, hasMistake: true, questionHighlight: { start: 20, end: 44 },
                          answers: [ { text: "Аденозин", isCorrect: true, highlight: null },
                                     { text: "Амиодарон внутривенно капельно под контролем артериального давления и частоты сердечных сокращений", isCorrect: false, highlight: { start: 0, end: 9 } },
                                     { text: "Дигоксин", isCorrect: false, highlight: null } ] })
            }

            CardTile {
                width: parent.width
                padding: 12
                implicitHeight: texts.height + 24

                Column {
                    id: texts
                    width: parent.width
                    spacing: 8

                    TextWithImagesWidget {
                        width: parent.width
                        text: "Концентрация CO<sub>2</sub> в выдыхаемом воздухе и площадь 10<sup>5</sup> мкм<sup>2</sup>; <b>скрытый тег</b> не показывается, а <img src='http://e.org/x.png'> остаётся текстом.<<<image:table_1>>>Текст после картинки."
                    }

                    TextWithLinks {
                        width: parent.width
                        content: "Подробнее в [[[клинических рекомендациях Минздрава]]](((https://example.org/guidelines))) и в [[[приложении]]](((https://example.org/app)))."
                    }
                }
            }
        }
    }
}
