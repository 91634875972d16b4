// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The lower part of the information sheet, of a fixed height: the designers (a link to their
// families when the first one can be browsed), the licence and the family's web page.
Column {
    id: facts

    property fontInfo info

    height: 85
    leftPadding: 10
    rightPadding: 10
    spacing: (height - designerLine.height - licenseLine.height - linkLine.height) / 4
    topPadding: spacing

    PlainText {
        id: designerLine
        objectName: "designerLine"
        width: facts.width - 20
        text: facts.info.designerLine
        color: facts.info.designerIsLink ? AppTheme.linkColor : AppTheme.bodyTextColor
        font.pixelSize: AppTheme.bodyTextSize
        elide: Text.ElideRight
        Accessible.role: facts.info.designerIsLink ? Accessible.Link : Accessible.StaticText
        Accessible.name: text
        Accessible.description: facts.info.designerIsLink ? AccessibleNames.designerFamilies(facts.info.designers[0]) : ""
        Accessible.onPressAction: if (facts.info.designerIsLink) Navigation.showDesigner(facts.info.designers[0])
        activeFocusOnTab: facts.info.designerIsLink
        Keys.onReturnPressed: Navigation.showDesigner(facts.info.designers[0])
        Keys.onEnterPressed: Navigation.showDesigner(facts.info.designers[0])
        MouseArea {
            anchors.fill: parent
            enabled: facts.info.designerIsLink
            onClicked: Navigation.showDesigner(facts.info.designers[0])
        }
        FocusRing {}
    }

    PlainText {
        id: licenseLine
        objectName: "licenseLine"
        width: facts.width - 20
        text: "License: " + facts.info.licenseString
        color: AppTheme.bodyTextColor
        font.pixelSize: AppTheme.bodyTextSize
        font.weight: Font.DemiBold
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Item {
        id: linkLine
        width: facts.width - 20
        height: 20
        Accessible.role: Accessible.Link
        Accessible.name: AccessibleNames.webPage(facts.info.name)
        Accessible.description: facts.info.url
        Accessible.onPressAction: Links.launchUrlStr(facts.info.url)

        Row {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 5
            Icon {
                name: "home"
                size: AppTheme.smallIconSize
                color: AppTheme.alpha(AppTheme.bodyTextColor, 0.6)
            }
            PlainText {
                objectName: "linkText"
                width: Math.min(implicitWidth, linkLine.width - 25)
                anchors.verticalCenter: parent.verticalCenter
                text: facts.info.url
                color: AppTheme.linkColor
                font.pixelSize: AppTheme.captionTextSize
                elide: Text.ElideRight
            }
        }

        activeFocusOnTab: true
        Keys.onReturnPressed: Links.launchUrlStr(facts.info.url)
        Keys.onEnterPressed: Links.launchUrlStr(facts.info.url)

        MouseArea {
            objectName: "linkArea"
            anchors.fill: parent
            onClicked: Links.launchUrlStr(facts.info.url)
        }
        FocusRing {}
    }
}
