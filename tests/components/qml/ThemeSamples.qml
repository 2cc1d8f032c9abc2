import QtQuick
import Tavrimo

// Every palette colour as a named swatch and every text style as a line of Russian text.
FadingScroll {
    id: root

    property real topInset: 0
    property real sideInset: 16

    readonly property var colorNames: [
        "primary", "appBar", "accent",
        "background.page", "background.card", "background.divider", "background.dialog", "background.scrim",
        "background.disabled", "background.success", "background.error", "background.info",
        "text.primary", "text.secondary", "text.hint", "text.link", "text.onPrimary", "text.error",
        "text.success", "text.highlight",
        "additional.lightGreen", "additional.lightBlue", "additional.lightYellow", "additional.red",
        "additional.blue", "additional.green", "additional.grey", "additional.beige",
        "bottomBar.background", "bottomBar.selectedLabel", "bottomBar.indicator", "bottomBar.selectedIcon"
    ]
    readonly property var styleGroups: ({
        info: 9, heading: 6, body: 5, test: 6, button: 3, nav: 6, result: 5
    })

    function colorOf(name) {
        const path = name.split(".")
        return path.length === 1 ? ThemeAccessor.colors[path[0]] : ThemeAccessor.colors[path[0]][path[1]]
    }

    function styleNames() {
        const names = []
        for (const group in styleGroups) {
            for (let i = 1; i <= styleGroups[group]; ++i)
                names.push(group + "." + group + i)
        }
        return names
    }

    function styleOf(name) {
        const path = name.split(".")
        return path.length === 1 ? ThemeAccessor.textStyles[path[0]] : ThemeAccessor.newTextStyles[path[0]][path[1]]
    }

    fadeAtStart: true
    fadeColor: ThemeAccessor.colors.background.page

    Column {
        width: root.width - 2 * root.sideInset
        x: root.sideInset
        topPadding: root.topInset + 16
        bottomPadding: 24
        spacing: 16

        Flow {
            width: parent.width
            spacing: 8

            Repeater {
                model: root.colorNames

                Column {
                    id: swatch
                    required property string modelData
                    width: 150
                    spacing: 4

                    Rectangle {
                        width: parent.width
                        height: 36
                        radius: 8
                        color: root.colorOf(swatch.modelData)
                        border.width: 1
                        border.color: ThemeAccessor.colors.background.divider
                    }

                    TvText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: swatch.modelData
                        textStyle: ThemeAccessor.newTextStyles.info.info3
                    }
                }
            }
        }

        Repeater {
            model: root.styleNames().concat(Array.from({ length: 22 }, (_, i) => "style" + (i + 1)))

            TvText {
                required property string modelData
                width: parent.width
                elide: Text.ElideRight
                text: modelData + ": Съешь ещё этих мягких французских булок, да выпей же чаю"
                textStyle: root.styleOf(modelData)
            }
        }
    }
}
