pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The exam of a case "/multicases_exam": its layout follows the large-layout rule on every build.
Item {
    id: root

    required property MultiCaseExamCubit cubit

    BoundLoader {
        anchors.fill: parent
        sourceComponent: root.Adaptive.isLargeScreen ? large : mobile
    }

    Component {
        id: large
        MultiCaseExamPageLarge {
            cubit: root.cubit
        }
    }

    Component {
        id: mobile
        MultiCaseExamPageMobile {
            cubit: root.cubit
        }
    }
}
