// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Letterwell

// The editor of the three example texts: the one of the cards and style rows, and the title and
// body of the pairings. The fields start from the texts on screen; "Save" stores them exactly as
// typed and shows them everywhere, back leaves without a change. Ctrl+S saves.
AppPage {
    id: page
    objectName: "editExampleTextPage"

    function save() {
        ExampleTextEditor.save(exampleField.text, pairingTitleField.text, pairingSubField.text)
        Navigation.back()
    }

    // The base family, in which the app bar's texts are drawn.
    readonly property string baseFamily: baseFace.qtFamily

    keyboardItem: exampleField

    WebFont {
        id: baseFace
        family: BaseFont.fontName
    }

    // Read once: later changes elsewhere do not reach the fields.
    Component.onCompleted: {
        exampleField.text = ExampleTextEditor.limited(FontProperties.exampleText)
        pairingTitleField.text = ExampleTextEditor.limited(FontProperties.pairingTitleText)
        pairingSubField.text = ExampleTextEditor.limited(FontProperties.pairingSubText)
    }

    Shortcut {
        sequence: "Ctrl+S"
        enabled: page.StackView.status === StackView.Active
        onActivated: page.save()
    }

    header: AppBar {
        title: "Edit Example Text"
        leading: BackButton {}

        ToolButton {
            id: saveButton
            objectName: "saveButton"
            height: AppTheme.appBarButtonSize
            background: ButtonHighlight {
                control: saveButton
                implicitWidth: saveButton.Material.touchTarget
                implicitHeight: saveButton.Material.touchTarget
            }
            Accessible.name: AccessibleNames.save
            Accessible.onPressAction: clicked()
            contentItem: PlainText {
                text: "Save"
                color: AppTheme.appBarForegroundColor
                font.family: page.baseFamily
                font.pixelSize: AppTheme.bodyTextSize
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: page.save()
        }
    }

    Flickable {
        id: body
        anchors.fill: parent
        contentHeight: fields.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { Accessible.name: AccessibleNames.exampleTexts }

        Column {
            id: fields
            width: Math.min(body.width - 40, AppTheme.readableWidth)
            x: (body.width - width) / 2
            topPadding: 10
            bottomPadding: 10

            EditorHeader {
                id: exampleHeader
                width: parent.width
                text: "Example Text"
                resetObjectName: "resetExampleText"
                resetName: AccessibleNames.resetExampleText
                onReset: exampleField.text = ExampleTextEditor.defaultExampleText
            }
            EditorField {
                id: exampleField
                objectName: "exampleTextField"
                width: parent.width
                Accessible.name: AccessibleNames.editorField(exampleHeader.text)
            }
            LengthNote { objectName: "exampleTextFieldLengthNote"; length: exampleField.length }
            EditorDivider {}

            EditorHeader {
                id: pairingHeader
                width: parent.width
                text: "Pairing Example Text"
                resetObjectName: "resetPairingText"
                resetName: AccessibleNames.resetPairingTexts
                onReset: {
                    pairingTitleField.text = ExampleTextEditor.defaultPairingTitleText
                    pairingSubField.text = ExampleTextEditor.defaultPairingSubText
                }
            }
            EditorField {
                id: pairingTitleField
                objectName: "pairingTitleField"
                width: parent.width
                Accessible.name: AccessibleNames.editorField(pairingHeader.text, "title")
            }
            LengthNote { objectName: "pairingTitleFieldLengthNote"; length: pairingTitleField.length }
            Item { width: 1; height: 8 }

            // The body grows with its text up to 10 lines, then scrolls inside the field's inner
            // space (the text never runs into the outline); Return starts a new line.
            ScrollView {
                id: pairingSubScroll
                width: parent.width
                padding: AppTheme.editorFieldPadding
                height: Math.min(pairingSubField.implicitHeight, 10 * metrics.lineSpacing) + topPadding + bottomPadding
                background: EditorFieldBackground { focused: pairingSubField.activeFocus }
                ScrollBar.vertical.Accessible.name: pairingSubField.Accessible.name
                ScrollBar.horizontal.Accessible.name: pairingSubField.Accessible.name
                Component.onCompleted: contentItem.clip = true

                TextArea {
                    id: pairingSubField
                    objectName: "pairingSubField"
                    Accessible.name: AccessibleNames.editorField(pairingHeader.text, "body")
                    color: AppTheme.fieldTextColor
                    Material.accent: AppTheme.focusedOutlineColor
                    padding: 0
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    selectByMouse: true
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    background: null
                    // A text area has no length limit of its own: what goes beyond is cut.
                    onTextChanged: {
                        if (length > ExampleTextEditor.maximumTextLength)
                            remove(ExampleTextEditor.maximumTextLength, length)
                    }
                }
            }
            LengthNote { objectName: "pairingSubFieldLengthNote"; length: pairingSubField.length }
            FontMetrics {
                id: metrics
                font: pairingSubField.font
            }
            EditorDivider {}
        }
    }

    // Shown under a field that holds as much text as it takes.
    component LengthNote: PlainText {
        required property int length
        visible: length >= ExampleTextEditor.maximumTextLength
        width: parent ? parent.width : 0
        topPadding: 4
        text: "A text holds at most " + ExampleTextEditor.maximumTextLength.toLocaleString(Qt.locale(), "f", 0) + " characters."
        color: AppTheme.alpha(AppTheme.bodyTextColor, 0.6)
        font.pixelSize: AppTheme.captionTextSize
    }

    component EditorDivider: Item {
        width: parent ? parent.width : 0
        height: 30
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1
            color: AppTheme.listSeparatorColor
        }
    }
}
