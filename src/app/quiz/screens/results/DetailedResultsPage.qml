pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// The finished quiz question by question: the large or the small page over one state holder.
Item {
    id: root

    // Leaves with its route, before this view: the pages read it null-safe.
    required property DetailedResultsCubit cubit

    BoundLoader {
        anchors.fill: parent
        sourceComponent: root.Adaptive.isLargeScreen ? large : mobile
    }

    Component {
        id: large
        DetailedResultsPageLarge {
            cubit: root.cubit
        }
    }

    Component {
        id: mobile
        DetailedResultsPageMobile {
            cubit: root.cubit
        }
    }
}
