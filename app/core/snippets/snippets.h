// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/font_info_view.h"
#include "toolkit.h"
#include "toolkit_snippet.h"

#include <QObject>
#include <QString>
#include <QStringList>

class FontProperties;
class Settings;
struct FontInfo;
struct VariableStyle;

// Copies snippets for the settings on screen to the clipboard, in the toolkit the user chose
// ("Code for"), and announces each copy that reached it, so the screen can confirm it.
class Snippets : public QObject {
    Q_OBJECT
    // The chosen toolkit's name ("flutter", "css", "qml", "compose"); a stored name the program
    // does not know reads as "flutter". Setting an unknown name changes nothing.
    Q_PROPERTY(QString codeFor READ codeFor WRITE setCodeFor NOTIFY codeForChanged)
    Q_PROPERTY(QString codeForLabel READ codeForLabel NOTIFY codeForChanged)
    // Every toolkit's name and, in the same order, its label ("Qt Quick (QML)").
    Q_PROPERTY(QStringList toolkitNames READ toolkitNames CONSTANT)
    Q_PROPERTY(QStringList toolkitLabels READ toolkitLabels CONSTANT)

public:
    Snippets(const FontProperties &properties, Settings &settings, QObject *parent = nullptr);

    QString codeFor() const;
    void setCodeFor(const QString &name);
    QString codeForLabel() const;
    Toolkit toolkit() const;
    QStringList toolkitNames() const;
    QStringList toolkitLabels() const;

    // The code for a family, in the style `variant` (none for a card), with the OpenType features
    // of `features` (their tags) switched on.
    Q_INVOKABLE void copyToClipboard(const FontInfoView &info, double letterSpacing = 0.0, double lineSpacing = 0.5,
                                     const QString &variant = QString(), const QStringList &features = {});
    // The code for a pairing of `family` (the screen's) and `partner`; unswapped, the partner is the
    // title. `features` are switched on in the text of `family`.
    void copyPairingToClipboard(const FontInfo &family, const FontInfo &partner, bool swapped,
                                const QStringList &features = {});
    // The type tester's code: the family at the axis values of `variable`, with the body's size
    // and spacings on screen and the OpenType features of `features` switched on.
    void copyVariableToClipboard(const FontInfo &info, const VariableStyle &variable, const QStringList &features = {});
    // The code for a shortlist's families (one at least), each in its style with its features, at
    // the body's size and spacings on screen.
    void copyListToClipboard(const QList<ListedFamily> &families);

    // What to know before using the code a copy button copies, empty when nothing: for Flutter's
    // code, the note on families that the google_fonts package lacks and on a style the family
    // lacks, which the package replaces by another (the other toolkits' code says so itself, in a
    // comment). For the line of a family (`variant` empty) or one of its styles in the toolkit
    // named `codeFor`, so that a binding passing Snippets.codeFor follows a change of toolkit; and
    // for the two lines of a pairing of `family` and `partner` (either may be null) in the chosen
    // toolkit. Screens ask here rather than compose notes themselves, so a note always belongs to
    // the code these lines write.
    Q_INVOKABLE QString copyNote(const FontInfoView &info, const QString &codeFor,
                                 const QString &variant = QString()) const;
    QString pairingCopyNote(const FontInfo *family, const FontInfo *partner, bool swapped) const;
    // For the type tester's code in the chosen toolkit: under Flutter, the package note, and that
    // google_fonts draws the static style the line names while the comment holds the axes.
    QString variableCopyNote(const FontInfo &info, const VariableStyle &variable) const;
    // For the lines of a shortlist's families in the chosen toolkit.
    QString listCopyNote(const QList<const FontInfo *> &families) const;

signals:
    // The text is on the clipboard; emitted on a later turn of the event loop.
    void copied(const QString &snippet);
    void codeForChanged();

private:
    void write(const QString &snippet);

    const FontProperties &m_properties;
    Settings &m_settings;
};
