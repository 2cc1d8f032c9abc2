import QtQuick
import Tavrimo

// The quiz page's stand-in under the dialogs.
Rectangle {
    color: ThemeAccessor.colors.background.page
}
