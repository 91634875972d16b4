// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <functional>

// Where a family's fields stand in the text of a font manifest: one family a line, its name, a tab
// and its fields, the line's end ("\n" or "\r\n") left out.
struct ManifestLine {
    qsizetype start = 0; // at the tab after the name
    qsizetype length = 0;
};

// The lines of a manifest's text by family name, for the families whose fields `keep` accepts
// (every named one when it is empty). A line without a tab or a name is skipped; of a family named
// twice, the later line counts.
QHash<QString, ManifestLine> indexManifestLines(QByteArrayView text,
                                                const std::function<bool(QByteArrayView fields)> &keep = {});
