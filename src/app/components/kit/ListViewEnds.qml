import QtQuick
import Tavrimo.Kit

// The rows before and after a list's own: an item above the first row and a gap under the last one,
// both scrolling with the rows. Give the view `header: ends.headerSlot` and `footer: ends.footerSlot`.
// The header is an item the page makes like any other, so its bindings are bound and checked where
// they are written; a header component of a bound page would be refused by the view, which builds it
// in a context of its own.
QtObject {
    id: ends

    // Shown above the first row, as wide and as tall as it is.
    property Item header: null
    // The empty room under the last row.
    property real footerHeight: 0

    /* qmllint disable unqualified */ // the view builds the slots in its own context, so they reach this object by its id
    readonly property Component headerSlot: Component {
        Item {
            id: slot
            width: ends.header ? ends.header.width : 0
            height: ends.header ? ends.header.height : 0
            Component.onCompleted: {
                if (!ends.header)
                    return
                ends.header.parent = slot
                // The header's columns and rows lay their items out before the view places its first rows under
                // it: the view would otherwise fill the room as if the header were empty, making rows that then
                // sit below the window.
                ItemTree.layOut(ends.header)
            }
        }
    }
    readonly property Component footerSlot: Component {
        Item {
            width: 1
            height: ends.footerHeight
        }
    }
    // qmllint enable unqualified
}
