// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for the catalogue parser: any byte string must either parse or fail cleanly.

#include "catalogue/font_info.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<FontList> list = FontList::fromRawJson(QByteArrayView(data, qsizetype(size)));
    // Read every text back so that a record holding broken data would show up here.
    if (list && list->items) {
        qsizetype characters = 0;
        for (const FontInfo &info : *list->items) {
            characters += info.name.size() + info.method.size() + info.url.size() + info.flutterPackageRemovedIn.size();
            for (const auto *texts : {&info.coverage, &info.designers, &info.pairings, &info.variants}) {
                if (*texts)
                    characters += (*texts)->join(QString()).size();
            }
        }
        (void)characters;
    }
    return 0;
}
