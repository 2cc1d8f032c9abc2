import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// The star of the quiz header: filled when the current question is a favourite.
BarIconButton {
    required property QuizCubit cubit

    objectName: "starButton"
    iconColor: ThemeAccessor.colors.text.onPrimary
    iconSource: cubit.isFavorite ? "qrc:/assets/icons/star.svg" : "qrc:/assets/icons/star_outline.svg"
    accessibleName: cubit.isFavorite ? "Убрать из избранного" : "Добавить в избранное"
    onClicked: cubit.toggleFavorite()
}
