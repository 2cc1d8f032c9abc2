pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The "Режимы" tab: the small or the large layout over one state holder.
Item {
    id: root

    required property ModesListCubit cubit
    // The streak button of the small layout; the large one has it in the home sidebar.
    property var streakButton: null

    BoundLoader {
        anchors.fill: parent
        sourceComponent: root.Adaptive.isLargeScreen ? large : mobile
    }

    Component {
        id: large
        ModesListPageLarge {
            cubit: root.cubit
        }
    }

    Component {
        id: mobile
        ModesListPageMobile {
            cubit: root.cubit
            streakButton: root.streakButton
        }
    }
}
