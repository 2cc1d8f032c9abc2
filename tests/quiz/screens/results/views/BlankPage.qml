import QtQuick
import Tavrimo

// The quiz page's stand-in under the results.
Rectangle {
    color: ThemeAccessor.colors.background.page
}
