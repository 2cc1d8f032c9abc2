pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The view of a case "/multicases_learn": its layout follows the large-layout rule on every build.
Item {
    id: root

    required property MultiCaseLearnCubit cubit

    BoundLoader {
        anchors.fill: parent
        sourceComponent: root.Adaptive.isLargeScreen ? large : mobile
    }

    Component {
        id: large
        MultiCaseLearnPageLarge {
            cubit: root.cubit
        }
    }

    Component {
        id: mobile
        MultiCaseLearnPageMobile {
            cubit: root.cubit
        }
    }
}
