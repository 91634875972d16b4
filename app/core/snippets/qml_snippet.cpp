// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qml_snippet.h"

#include "feature_code.h"
#include "fonts/family_file_names.h"
#include "util/number_format.h"

#include <QStringList>

namespace {

// The FontLoader's id: the family's method name and the style's file name ("latoBoldItalic"),
// an identifier starting with a lower-case letter, as QML ids must.
QString loaderId(const StyledText &text) { return text.family.method + styleFileName(text.drawn()); }

// Qt 6's font.weight takes the OpenType weights; the Font enumeration names each hundred
// (doc.qt.io, "font QML Value Type": Font.Thin 100 ... Font.Black 900).
QString weightName(int weight)
{
    static const QStringList names = {
        QStringLiteral("Font.Thin"),   QStringLiteral("Font.ExtraLight"), QStringLiteral("Font.Light"),
        QStringLiteral("Font.Normal"), QStringLiteral("Font.Medium"),     QStringLiteral("Font.DemiBold"),
        QStringLiteral("Font.Bold"),   QStringLiteral("Font.ExtraBold"),  QStringLiteral("Font.Black")};
    return names.value(weight / 100 - 1, QStringLiteral("Font.Normal"));
}

QString loaders(const QList<StyledText> &texts)
{
    QStringList lines;
    for (const StyledText &text : texts) {
        // FontLoader (doc.qt.io): loads a font from its source url; its name is the family to
        // draw with.
        const QString line = QStringLiteral("FontLoader { id: ") + loaderId(text) + QStringLiteral("; source: \"fonts/")
            + familyFileName(text.family.name, text.drawn()) + QStringLiteral("\" }");
        if (!lines.contains(line))
            lines.append(line);
    }
    return lines.join(u'\n') + u'\n';
}

QString textElement(const QString &id, const StyledText &text)
{
    const FontStyle style = text.drawn();
    QString qml;
    if (const QString note = text.substitutionNote(); !note.isEmpty())
        qml += QStringLiteral("// ") + note + QStringLiteral(".\n");
    qml += QStringLiteral("Text {\n");
    if (!id.isEmpty())
        qml += QStringLiteral("    id: ") + id + u'\n';
    qml += QStringLiteral("    font.family: ") + loaderId(text) + QStringLiteral(".name\n");
    // font.pixelSize is an int (doc.qt.io, "font QML Value Type"), and font.pointSize would
    // depend on the screen's resolution: a fractional size is rounded, and the comment keeps the
    // exact one.
    const QString size = formatOneDecimal(text.size);
    qml += QStringLiteral("    font.pixelSize: ") + formatWhole(text.size);
    if (!size.endsWith(QStringLiteral(".0")))
        qml += QStringLiteral(" // ") + size + QStringLiteral(" px; pixelSize takes whole pixels");
    qml += u'\n';
    if (style.weight != 400)
        qml += QStringLiteral("    font.weight: ") + weightName(style.weight) + u'\n';
    if (style.italic)
        qml += QStringLiteral("    font.italic: true\n");
    // font.letterSpacing: a real, in pixels added between letters (doc.qt.io).
    if (text.hasLetterSpacing())
        qml += QStringLiteral("    font.letterSpacing: ") + formatTrimmed(text.letterSpacing, 1) + u'\n';
    // Text.FixedHeight: lineHeight is the line height in pixels (doc.qt.io, Text.lineHeightMode).
    if (text.hasLineHeight()) {
        qml += QStringLiteral("    lineHeightMode: Text.FixedHeight\n");
        qml += QStringLiteral("    lineHeight: ") + formatTrimmed(text.lineHeight(), 1) + u'\n';
    }
    // font.features: an object of OpenType feature tags and values (doc.qt.io, "font QML Value
    // Type"), from Qt 6.6 on.
    if (!text.features.isEmpty()) {
        qml += QStringLiteral("    // font.features needs Qt 6.6 or later.\n");
        qml += QStringLiteral("    font.features: ") + qmlFontFeatures(text.features) + u'\n';
    }
    return qml + QStringLiteral("}\n");
}

// Every line moved one level in, blank lines left empty.
QString indented(const QString &block)
{
    QStringList lines = block.split(u'\n');
    for (QString &line : lines) {
        if (!line.isEmpty())
            line.prepend(QStringLiteral("    "));
    }
    return lines.join(u'\n');
}

} // namespace

// A whole QML document, as a paste into an empty file needs: the import and one root object, a
// Column that stacks a pairing's title over its body as the rows do.
QString qmlSnippet(const QList<StyledText> &texts)
{
    QString body = loaders(texts) + u'\n';
    if (texts.size() == 1) {
        body += textElement({}, texts[0]);
    } else {
        body += textElement(QStringLiteral("titleText"), texts[0]) + u'\n'
            + textElement(QStringLiteral("bodyText"), texts[1]);
    }
    return QStringLiteral("import QtQuick\n\nColumn {\n") + indented(body) + u'}';
}
