// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base_font.h"

#include "settings.h"

// Takes the family name from the preferences once, then keeps its own copy and the stored one in
// step.
BaseFont::BaseFont(Settings &settings, QObject *parent)
    : QObject(parent),
      m_settings(settings),
      m_fontName(settings.baseFontName())
{}

void BaseFont::setFontName(const QString &name)
{
    // Both copies are set before the signal, so a slot reads the new name from either.
    m_fontName = name;
    m_settings.setBaseFontName(name);
    emit changed();
}
