pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Onboarding

// The introduction: a welcome page, four feature pages and a sign-up invitation, with a row of
// dots below. The left and right arrows turn the pages.
Rectangle {
    id: root

    required property OnBoardingCubit cubit
    property int currentIndex: 0
    // Pages shorter than this lay out compactly.
    readonly property bool compact: pager.height < 722

    readonly property var features: [
        { id: "favorites", title: "Избранное",
          description: "Раздел с избранным стал более обширным. Появилась возможность изучать избранные вопросы в каждом блоке или теме.",
          picture: "illustration_hooray" },
        { id: "mistakes", title: "Ошибки",
          description: "Совершенно новый раздел!\n\nПриложение теперь умеет собирать тесты на которые вы ответили неверно и выдавать их для решения в разных режимах.",
          picture: "illustration_oops" },
        { id: "dark_theme", title: "Тёмная тема",
          description: "Чтобы в вечернее время суток ваши глаза меньше уставали, мы разработали тёмную тему.",
          picture: "illustration_loading" },
        { id: "new_modes", title: "Разные режимы подготовки",
          description: "Чтобы разнообразить монотонную подготовку, мы подготовили для вас множество новых режимов тестирования.",
          picture: "illustration_hooray" }
    ]

    // Moves to the page in 300 ms, in one step however far it is.
    function moveTo(index) {
        currentIndex = Math.max(0, Math.min(index, pager.count - 1))
        slide.to = pager.originX + currentIndex * pager.width
        slide.restart()
    }

    color: ThemeAccessor.colors.background.page
    focus: true
    Keys.onLeftPressed: moveTo(currentIndex - 1)
    Keys.onRightPressed: moveTo(currentIndex + 1)

    ListView {
        id: pager
        objectName: "onboarding_page_view"
        width: parent.width
        height: parent.height - 80
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: 6
        // A swipe settles on a page: that page becomes the current one.
        onMovementEnded: root.currentIndex = indexAt(contentX + width / 2, height / 2)

        NumberAnimation {
            id: slide
            target: pager
            property: "contentX"
            duration: 300
            easing.type: Easing.InQuad
        }

        // The first page welcomes, the last invites to sign up, the ones between show a feature each.
        delegate: Item {
            id: slot
            required property int index
            width: pager.width
            height: pager.height

            OnBoardingNewAppPage {
                anchors.fill: parent
                visible: slot.index === 0
                compact: root.compact
            }

            OnBoardingScreenshotPage {
                anchors.fill: parent
                visible: slot.index > 0 && slot.index < 5
                compact: root.compact
                feature: root.features[Math.max(0, Math.min(slot.index - 1, 3))]
            }

            OnBoardingAuthPage {
                anchors.fill: parent
                visible: slot.index === 5
                compact: root.compact
                cubit: root.cubit
            }
        }
    }

    BottomPageIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        y: pager.height + (80 - height) / 2
        count: pager.count
        currentIndex: root.currentIndex
        onPageRequested: index => root.moveTo(index)
    }
}
