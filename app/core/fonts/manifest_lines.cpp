// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "manifest_lines.h"

// Walks the text once and stores offsets instead of copies, so an entry is meaningful only against
// the same text it was built from.
QHash<QString, ManifestLine> indexManifestLines(QByteArrayView text,
                                                const std::function<bool(QByteArrayView fields)> &keep)
{
    QHash<QString, ManifestLine> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArrayView line = text.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf('\t');
        const QString family = tab < 0 ? QString() : QString::fromUtf8(line.first(tab)).trimmed();
        // A line without a tab has an empty family, which also keeps sliced() from a negative
        // position. For "Lato\tx" starting at 10 the entry is {14, 2}.
        if (!family.isEmpty() && (!keep || keep(line.sliced(tab))))
            lines.insert(family, {start + tab, line.size() - tab});
        start = end + 1;
    }
    return lines;
}
