pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo

// A tab whose screens are not there yet: its title and a short note.
Item {
    id: root

    required property string title
    // The streak button of the small layout; the large one has it in the home sidebar.
    property FireStreakButtonCubit streakCubit: null

    BoundLoader {
        anchors.fill: parent
        sourceComponent: root.Adaptive.isLargeScreen ? large : mobile
    }

    Component {
        id: note
        TvText {
            objectName: "placeholderNote"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Раздел скоро появится"
            textStyle: ThemeAccessor.textStyles.style21
            color: ThemeAccessor.colors.text.secondary
        }
    }

    Component {
        id: large
        LargeLayoutScaffold {
            id: scaffold
            title: root.title
            BoundLoader {
                anchors.centerIn: parent
                width: parent.width - scaffold.bodyLeftPadding - scaffold.bodyRightPadding
                sourceComponent: note
            }
        }
    }

    Component {
        id: mobile
        NativeScaffold {
            title: root.title
            streakCubit: root.streakCubit
            BoundLoader {
                anchors.centerIn: parent
                width: parent.width - 32
                sourceComponent: note
            }
        }
    }
}
