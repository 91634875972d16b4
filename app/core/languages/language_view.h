// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>
#include <QString>

struct Language;

// A language as the screens read it: its names and what a line of it shows.
struct LanguageView {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString autonym MEMBER autonym CONSTANT)
    Q_PROPERTY(bool hasSample MEMBER hasSample CONSTANT)
    Q_PROPERTY(QString shown MEMBER shown CONSTANT)

public:
    LanguageView() = default;
    explicit LanguageView(const Language &language);

    QString code;
    QString name;
    QString autonym;
    bool hasSample = false;
    // The sample, or without one the characters, lower case then upper case, up to a few lines'
    // worth.
    QString shown;
};

Q_DECLARE_METATYPE(LanguageView)
