pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The small view: an app bar with the favourite star over the body.
NativeScaffold {
    id: root

    required property MultiCaseLearnCubit cubit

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

    MultiCaseLearnPageBody {
        anchors.fill: parent
        cubit: root.cubit
    }
}
