import QtQuick
import Letterwell
import QtQuick.Controls
import QtQuick.Controls.Material

// The root of the application: the frame whose home is the main screen, drawn in the theme of
// the theme switcher. Theme changes are animated over 200 ms.
Item {
    id: root
    objectName: "myApp"

    readonly property string title: "Letterwell"

    Material.theme: ThemeSwitcher.dark ? Material.Dark : Material.Light
    Material.primary: ThemeSwitcher.theme.primaryColor
    Material.accent: ThemeSwitcher.theme.accentColor

    Rectangle {
        anchors.fill: parent
        color: AppTheme.backgroundColor
    }

    StackView {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        initialItem: MainPage {
            isHome: true
            title: root.title
        }
        pushEnter: Transition {
            XAnimator { from: navigator.width; to: 0; duration: 200; easing.type: Easing.Linear }
        }
        pushExit: Transition {}
        popEnter: Transition {}
        popExit: Transition {
            XAnimator { from: 0; to: navigator.width; duration: 200; easing.type: Easing.Linear }
        }
        Component.onCompleted: Navigation.stack = navigator
    }

    MessageBar {}
}
