import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// The bar button that hands the downloaded document on; usable once it is downloaded and while no
// share runs.
BarIconButton {
    id: root

    required property PracticeDocumentViewerCubit cubit

    objectName: "shareDocumentButton"
    iconSource: "qrc:/assets/icons/file_download_outlined.svg"
    accessibleName: "Сохранить файл"
    enabled: cubit.canShare
    opacity: enabled ? 1 : 0.5
    onClicked: {
        const origin = mapToGlobal(0, 0)
        cubit.onShareTap(width > 0 && height > 0 ? Qt.rect(origin.x, origin.y, width, height) : Qt.rect(0, 0, 0, 0))
    }
}
