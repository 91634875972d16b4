// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_properties.h"

#include "settings.h"

// Copies the three texts and keeps no reference to the settings, so later changes there do not
// reach this object.
FontProperties::FontProperties(const Settings &settings, QObject *parent)
    : QObject(parent),
      m_exampleText(settings.exampleText()),
      m_pairingTitleText(settings.pairingExampleTitleText()),
      m_pairingSubText(settings.pairingExampleSubText())
{}
