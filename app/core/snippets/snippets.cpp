// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "snippets.h"

#include "catalogue/font_info.h"
#include "flutter_package_note.h"
#include "snippet_composer.h"
#include "state/font_properties.h"
#include "state/settings.h"
#include "styled_text.h"
#include "toolkit_snippet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTimer>

namespace {

// Puts code for the settings on screen on the clipboard, and tells beforehand what the user should
// know about that code. The copy methods take a fresh snapshot of the display properties, add what
// the caller passes, have the code composed for the chosen toolkit and end in one shared write
// step. The note methods answer with an empty text unless the toolkit is Flutter; where a style
// may be replaced, they build the styled texts to find out. The choice of toolkit is kept in the
// settings and read anew each time.
Q_LOGGING_CATEGORY(lcSnippets, "letterwell.snippets")

} // namespace

// Both references are kept, not copied, so the properties and the settings must outlive this
// object.
Snippets::Snippets(const FontProperties &properties, Settings &settings, QObject *parent)
    : QObject(parent),
      m_properties(properties),
      m_settings(settings)
{}

Toolkit Snippets::toolkit() const { return toolkitChoices().named(m_settings.codeFor()); }

// The name is looked up from the resolved toolkit rather than read from the settings, so it names
// the toolkit the code is really written for.
QString Snippets::codeFor() const { return toolkitChoices().of(toolkit()).name; }

void Snippets::setCodeFor(const QString &name)
{
    if (!toolkitChoices().holds(name) || name == codeFor())
        return;
    // The setting is stored before the signal goes out, because bindings read codeFor and
    // codeForLabel again as soon as they are notified.
    m_settings.setCodeFor(name);
    emit codeForChanged();
}

QString Snippets::codeForLabel() const { return toolkitChoices().of(toolkit()).label; }

QStringList Snippets::toolkitNames() const { return toolkitChoices().names(); }

QStringList Snippets::toolkitLabels() const { return toolkitChoices().labels(); }

void Snippets::copyToClipboard(const FontInfoView &info, double letterSpacing, double lineSpacing,
                               const QString &variant, const QStringList &features)
{
    // The record is dereferenced below, so an invalid view has to stop here; the clipboard then
    // keeps its content and no copy is announced.
    if (!info.valid()) {
        qCWarning(lcSnippets) << "no catalogue record to copy the code of";
        return;
    }
    SnippetSettings settings = SnippetSettings::from(m_properties);
    settings.features = features;
    write(composeSingle(toolkit(), SnippetFamily::from(*info.info()), settings, letterSpacing, lineSpacing, variant));
}

void Snippets::copyPairingToClipboard(const FontInfo &family, const FontInfo &partner, bool swapped,
                                      const QStringList &features)
{
    SnippetSettings settings = SnippetSettings::from(m_properties);
    // The snapshot leaves this preference false. It must be set before composing, as the sizes of
    // a pairing's texts are rounded while they are built.
    settings.wholeSizes = m_settings.intFontSize();
    settings.features = features;
    write(composePairing(toolkit(), SnippetFamily::from(family), SnippetFamily::from(partner), swapped, settings));
}

void Snippets::copyVariableToClipboard(const FontInfo &info, const VariableStyle &variable, const QStringList &features)
{
    SnippetSettings settings = SnippetSettings::from(m_properties);
    settings.features = features;
    write(composeVariable(toolkit(), SnippetFamily::from(info), settings, variable));
}

void Snippets::copyListToClipboard(const QList<ListedFamily> &families)
{
    // With nothing to write, the clipboard keeps what it held and no signal is emitted.
    if (families.isEmpty())
        return;
    write(composeList(toolkit(), families, SnippetSettings::from(m_properties)));
}

namespace {

QString joinedNotes(const QStringList &notes)
{
    QStringList given = notes;
    // A null QString equals an empty one, so this drops every empty note, and the join leaves no
    // blank lines between the others.
    given.removeAll(QString());
    return given.join(u'\n');
}

} // namespace

QString Snippets::copyNote(const FontInfoView &info, const QString &codeFor, const QString &variant) const
{
    if (!info.valid() || toolkitChoices().named(codeFor) != Toolkit::Flutter)
        return {};
    // Default settings and fixed spacings are enough here: the substitution note depends only on
    // the family's name, its offered styles and the wanted style.
    const StyledText text = singleText(SnippetFamily::from(*info.info()), {}, 0.0, 0.5, variant);
    return joinedNotes({flutterPackageNote(*info.info()), text.packageSubstitutionNote()});
}

QString Snippets::pairingCopyNote(const FontInfo *family, const FontInfo *partner, bool swapped) const
{
    if (toolkit() != Toolkit::Flutter)
        return {};
    QStringList notes = {flutterPairingNote(family, partner)};
    // The package note copes with a null family, but the styled texts need both records. Passing
    // swapped matters, because it decides which family is asked for the title's weight and slant.
    if (family && partner) {
        const auto texts = pairingTexts(SnippetFamily::from(*family), SnippetFamily::from(*partner), swapped,
                                        SnippetSettings::from(m_properties));
        for (const StyledText &text : texts)
            notes.append(text.packageSubstitutionNote());
    }
    return joinedNotes(notes);
}

QString Snippets::variableCopyNote(const FontInfo &info, const VariableStyle &variable) const
{
    if (toolkit() != Toolkit::Flutter)
        return {};
    const StyledText text = variableText(SnippetFamily::from(info), SnippetSettings::from(m_properties), variable);
    QString axes;
    // With every axis at its default this part stays empty and is left out. Otherwise the weight
    // named is the one the package picks: a wght of 640 asks for 600, and the family's offered
    // styles decide what is loaded.
    if (!variable.moved().isEmpty()) {
        axes = QStringLiteral("google_fonts serves static styles: the code draws weight %1, and its comment sets the "
                              "axes for an app that bundles the variable file")
                   .arg(text.packageStyle().weight);
    }
    StyledText asStatic = text;
    asStatic.variable.reset();
    return joinedNotes({flutterPackageNote(info), asStatic.packageSubstitutionNote(), axes});
}

QString Snippets::listCopyNote(const QList<const FontInfo *> &families) const
{
    if (toolkit() != Toolkit::Flutter)
        return {};
    return flutterFamiliesNote(families);
}

void Snippets::write(const QString &snippet)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(snippet);
    // The clipboard reports no errors; reading the text back tells whether the write took.
    if (clipboard->text() != snippet)
        return;
    // The zero timer holds the signal back until control returns to the event loop. The snippet is
    // captured by value, since the caller's string may be gone by then, and naming this object as
    // context cancels the call if it is destroyed first.
    QTimer::singleShot(0, this, [this, snippet] { emit copied(snippet); });
}
