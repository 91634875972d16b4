import QtQuick

// Text drawn exactly as it stands: tags, entities and anything else in it are data, never markup.
// Every text of the program that shows data is one of these.
Text {
    textFormat: Text.PlainText
}
