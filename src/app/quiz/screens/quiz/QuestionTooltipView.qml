import QtQuick
import Tavrimo.Kit

// The hint line under the first answered question.
TvText {
    required property string tooltip

    objectName: "questionTooltip"
    x: 65
    width: parent ? parent.width - 130 : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    color: ThemeAccessor.colors.text.hint
    text: tooltip
}
