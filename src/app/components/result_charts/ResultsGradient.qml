import QtQuick
import Tavrimo.Kit

// The vertical gradient behind the results.
Rectangle {
    gradient: Gradient {
        GradientStop {
            position: 0
            color: ThemeAccessor.colors.resultsScreen.gradientTop
        }
        GradientStop {
            position: 1
            color: ThemeAccessor.colors.resultsScreen.gradientBottom
        }
    }
}
