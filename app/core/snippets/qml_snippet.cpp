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
QString loaderId(const StyledText &text)
{
    if (text.variable)
        return text.family.method
            + (text.variable->italic ? QStringLiteral("VariableItalic") : QStringLiteral("Variable"));
    return text.family.method + styleFileName(text.drawn());
}

// The file a text's FontLoader loads, as "Download family…" names it.
QString loadedFile(const StyledText &text)
{
    if (text.variable)
        return text.variable->files.value(0);
    return familyFileName(text.family.name, text.drawn());
}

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
        if (text.variable) {
            lines.append(
                QStringLiteral("// The variable file \"Download family…\" writes; font.variableAxes needs Qt 6.7 or "
                               "later."));
            // Qt draws a family from one file: characters of the text that only another file of
            // the family has need a FontLoader and a Text of their own.
            const QStringList others = text.variable->files.mid(1);
            if (!others.isEmpty())
                lines.append(QStringLiteral("// Characters of the text beyond this file are in fonts/")
                             + others.join(QStringLiteral(", fonts/")) + u'.');
        }
        // FontLoader (doc.qt.io): loads a font from its source url; its name is the family to
        // draw with.
        const QString line = QStringLiteral("FontLoader { id: ") + loaderId(text) + QStringLiteral("; source: \"fonts/")
            + loadedFile(text) + QStringLiteral("\" }");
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
    // A variable text's weight is its weight axis, below.
    if (style.weight != 400 && !text.variable)
        qml += QStringLiteral("    font.weight: ") + weightName(style.weight) + u'\n';
    if (style.italic)
        qml += QStringLiteral("    font.italic: true\n");
    // font.variableAxes (doc.qt.io, "font QML Value Type", Qt 6.7): an object from four-letter axis
    // tags to values; an axis left out keeps the file's default.
    if (text.variable && !text.variable->moved().isEmpty()) {
        QStringList axes;
        for (const VariableStyle::Setting &setting : text.variable->moved())
            axes.append(u'"' + setting.axis.tag + QStringLiteral("\": ") + formatTrimmed(setting.value, 2));
        qml += QStringLiteral("    font.variableAxes: { ") + axes.join(QStringLiteral(", ")) + QStringLiteral(" }\n");
    }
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

// A whole QML document, as a paste into an empty file needs: the import and one root object, a
// Column that stacks the texts as the screen does, each under its id (none for a lone text).
QString document(const QList<StyledText> &texts, const QStringList &ids)
{
    QStringList elements;
    for (qsizetype i = 0; i < texts.size(); ++i)
        elements.append(textElement(ids[i], texts[i]));
    const QString body = loaders(texts) + u'\n' + elements.join(u'\n');
    return QStringLiteral("import QtQuick\n\nColumn {\n") + indented(body) + u'}';
}

} // namespace

QString qmlSnippet(const QList<StyledText> &texts)
{
    if (texts.size() == 1)
        return document(texts, {QString()});
    return document(texts, {QStringLiteral("titleText"), QStringLiteral("bodyText")});
}

QString qmlListSnippet(const QList<StyledText> &texts)
{
    return document(texts, namesAfterFamilies(texts, QStringLiteral("Text")));
}
