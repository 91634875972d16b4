import QtQuick
import Letterwell

// The look of the example-text editor's fields.
Rectangle {
    property bool focused: false

    color: AppTheme.editorFieldColor
    radius: 10
    border.width: focused ? 2 : 1
    border.color: focused ? AppTheme.focusedOutlineColor : AppTheme.fieldOutlineColor
}
