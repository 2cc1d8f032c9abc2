pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// The results of the finished quiz: the large or the small page over one state holder.
Item {
    id: root

    // Leaves with its route, before this view: the pages read it null-safe.
    required property QuizResultsCubit cubit

    BoundLoader {
        anchors.fill: parent
        sourceComponent: root.Adaptive.isLargeScreen ? large : mobile
    }

    Component {
        id: large
        QuizResultsPageLarge {
            cubit: root.cubit
        }
    }

    Component {
        id: mobile
        QuizResultsPageMobile {
            cubit: root.cubit
        }
    }
}
