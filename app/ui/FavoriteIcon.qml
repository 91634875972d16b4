import QtQuick
import Letterwell

// A filled heart: in activeHeartColor (red unless given) for a favourite, faint otherwise.
Icon {
    property bool isFavorite: false
    property color activeHeartColor: "red"

    name: "favorite"
    size: 20
    color: isFavorite ? activeHeartColor : Qt.rgba(AppTheme.largeBodyTextColor.r, AppTheme.largeBodyTextColor.g,
                                                   AppTheme.largeBodyTextColor.b, 50 / 255)
}
