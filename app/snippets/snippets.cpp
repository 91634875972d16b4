// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "snippets.h"

#include "flutter_package_note.h"
#include "snippet_composer.h"
#include "state/font_properties.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

Snippets::Snippets(const FontProperties &properties, QObject *parent) : QObject(parent), m_properties(properties) {}

void Snippets::copyToClipboard(const QString &method, double letterSpacing, double lineSpacing,
                               const QString &variant)
{
    write(singleFamilySnippet(method, SnippetSettings::from(m_properties), letterSpacing, lineSpacing, variant));
}

void Snippets::copyPairingToClipboard(const QString &method, const QString &pairingMethod, bool swapped)
{
    write(pairingSnippet(method, pairingMethod, swapped, SnippetSettings::from(m_properties)));
}

QString Snippets::copyNote(const FontInfoView &info) const
{
    return info.valid() ? flutterPackageNote(*info.info()) : QString();
}

QString Snippets::pairingCopyNote(const FontInfo *family, const FontInfo *partner) const
{
    return flutterPairingNote(family, partner);
}

void Snippets::write(const QString &snippet)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(snippet);
    // The clipboard reports no errors; reading the text back tells whether the write took.
    if (clipboard->text() != snippet)
        return;
    QTimer::singleShot(0, this, [this, snippet] { emit copied(snippet); });
}
