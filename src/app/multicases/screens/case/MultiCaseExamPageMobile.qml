pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The small exam: an app bar with the favourite star over one page with the condition, the progress line and
// the question cards side by side.
NativeScaffold {
    id: root

    required property MultiCaseExamCubit cubit

    titleView: Component {
        Item {}
    }
    action: Component {
        FavoriteStar {
            objectName: "favoriteStar"
            isFavorite: root.cubit.isFavorite
            onClicked: root.cubit.toggleFavorite()
        }
    }

    MultiCaseExamPageBody {
        anchors.fill: parent
        cubit: root.cubit
    }
}
