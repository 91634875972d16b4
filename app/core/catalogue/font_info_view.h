// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>

struct FontInfo;

// A catalogue record as QML sees it: a reference to the shared record (never a copy) with the
// members and derived texts the screens show. An empty view (no record) reads as empty texts.
// The screens know it as the value type fontInfo.
class FontInfoView {
    Q_GADGET
    Q_PROPERTY(bool valid READ valid CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString method READ method CONSTANT)
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(QString category READ category CONSTANT)
    Q_PROPERTY(QStringList coverage READ coverage CONSTANT)
    Q_PROPERTY(QStringList designers READ designers CONSTANT)
    Q_PROPERTY(QStringList variants READ variants CONSTANT)
    Q_PROPERTY(QStringList bestVariants READ bestVariants CONSTANT)
    Q_PROPERTY(QString licenseString READ licenseString CONSTANT)
    Q_PROPERTY(QString designerLine READ designerLine CONSTANT)
    Q_PROPERTY(bool designerIsLink READ designerIsLink CONSTANT)
    Q_PROPERTY(bool variable READ variable CONSTANT)
    Q_PROPERTY(QString axesLine READ axesLine CONSTANT)

public:
    FontInfoView() = default;
    explicit FontInfoView(const FontInfo *info) : m_info(info) {}

    const FontInfo *info() const { return m_info; }
    bool valid() const { return m_info != nullptr; }
    QString name() const;
    QString method() const;
    QString url() const;
    QString category() const;
    QStringList coverage() const;
    QStringList designers() const;
    QStringList variants() const;
    QStringList bestVariants() const;
    QString licenseString() const;
    // "Designer: " or "Designers: " followed by every designer, joined with ", ".
    QString designerLine() const;
    // Whether the first designer can be browsed (is one of the known designers).
    bool designerIsLink() const;
    // Whether the family's files vary along axes.
    bool variable() const;
    // The axes with their ranges, "Weight 100–900, Width 75–125, Optical size 8–144"; empty for a
    // family without axes.
    QString axesLine() const;

    bool operator==(const FontInfoView &other) const { return m_info == other.m_info; }

private:
    const FontInfo *m_info = nullptr;
};
