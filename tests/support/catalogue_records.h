// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/catalogue.h"

#include <optional>
#include <vector>

// What a catalogue's getFontList handed over (nullptr: the catalogue could not be read), or
// nothing when it did not answer within a few seconds.
std::optional<const std::vector<FontInfo> *> awaitFontList(Catalogue &catalogue);

// The records of the shipped catalogue, read once for the test program by a catalogue of its own
// (not an application's); empty when it cannot be read.
const std::vector<FontInfo> &shippedRecords();
