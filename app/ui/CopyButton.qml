import QtQuick
import QtQuick.Controls
import Letterwell

// The copy button of cards and rows: a faint copy icon.
ToolButton {
    width: AppTheme.iconButtonSize
    height: AppTheme.iconButtonSize
    contentItem: Icon {
        name: "copy"
        size: AppTheme.smallIconSize
        color: AppTheme.faintIconColor
    }
}
