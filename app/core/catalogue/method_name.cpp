// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/method_name.h"

#include <QStringList>

QString familyToMethodName(const QString &familyName)
{
    QString method;
    method.reserve(familyName.size());
    bool firstWord = true;
    for (const QString &word : familyName.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Digits and punctuation have no case, so "2" counts as all capitals and "1p" does not.
        const bool allCapitals = word == word.toUpper();
        const QString head = word.left(1);
        const QString rest = word.mid(1);
        method += firstWord ? head.toLower() : head.toUpper();
        method += allCapitals ? rest.toLower() : rest;
        firstWord = false;
    }
    return method;
}
