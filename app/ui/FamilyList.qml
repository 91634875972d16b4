import QtQuick
import QtQuick.Controls
import Letterwell

// A list of family cards, one per row of the model (rows carry a `fontInfo`), separated by thin
// lines. It creates cards only for the rows on screen and just beyond, and moves with the wheel
// and the keyboard: Page Up and Page Down by a screenful, Home and End to the ends, the arrows by
// a flick.
ListView {
    id: list
    objectName: "fontList"

    clip: true
    focus: true
    cacheBuffer: 400
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    delegate: FontCell {
        required property fontInfo fontInfo
        required property int index
        info: fontInfo
        showSeparator: index > 0
        width: ListView.view.width
    }

    Keys.onPressed: event => {
        const bottom = originY + Math.max(0, contentHeight - height)
        switch (event.key) {
        case Qt.Key_PageDown: contentY = Math.min(contentY + height, bottom); break
        case Qt.Key_PageUp: contentY = Math.max(originY, contentY - height); break
        case Qt.Key_Home: positionViewAtBeginning(); break
        case Qt.Key_End: positionViewAtEnd(); break
        case Qt.Key_Down: flick(0, -800); break
        case Qt.Key_Up: flick(0, 800); break
        default: return
        }
        event.accepted = true
    }
}
