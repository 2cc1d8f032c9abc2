import QtQuick
import Tavrimo.Kit

// A text action of a dialog, in the dialogs' action style.
TvTextButton {
    textStyle: ThemeAccessor.textStyles.style22
    horizontalPadding: 8
    height: 40
}
