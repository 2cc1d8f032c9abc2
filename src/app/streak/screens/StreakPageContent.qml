pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Streak

// The page's body for its state: a spinner while loading, the streak once loaded.
Item {
    id: root

    required property StreakCubit cubit
    property real maxWidth: 900

    Spinner {
        anchors.centerIn: parent
        visible: root.cubit.kind === "loading"
    }

    StreakLoadedBody {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, root.maxWidth)
        height: parent.height
        visible: root.cubit.kind === "loaded"
        cubit: root.cubit
    }
}
