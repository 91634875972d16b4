pragma Singleton
import QtQuick
import Letterwell

// The theme roles the screens draw with, following the theme switcher. Every colour fades to its
// new value over 200 ms when the theme changes.
QtObject {
    readonly property theme current: ThemeSwitcher.theme
    readonly property bool dark: current.dark
    readonly property int animationDuration: 200

    property color primaryColor: current.primaryColor
    property color backgroundColor: current.backgroundColor
    property color appBarColor: current.appBarColor
    property color appBarForegroundColor: current.appBarForegroundColor
    property color appBarShadowColor: current.appBarShadowColor
    property color bottomBarColor: current.bottomBarColor
    property color titleTextColor: current.titleTextColor
    property color bodyTextColor: current.bodyTextColor
    property color largeBodyTextColor: current.largeBodyTextColor
    readonly property int titleTextSize: current.titleTextSize
    readonly property int bodyTextSize: current.bodyTextSize
    readonly property int largeBodyTextSize: current.largeBodyTextSize

    Behavior on primaryColor { ColorAnimation { duration: animationDuration } }
    Behavior on backgroundColor { ColorAnimation { duration: animationDuration } }
    Behavior on appBarColor { ColorAnimation { duration: animationDuration } }
    Behavior on bottomBarColor { ColorAnimation { duration: animationDuration } }
    Behavior on titleTextColor { ColorAnimation { duration: animationDuration } }
    Behavior on bodyTextColor { ColorAnimation { duration: animationDuration } }
    Behavior on largeBodyTextColor { ColorAnimation { duration: animationDuration } }
}
