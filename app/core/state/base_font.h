// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class Settings;

// The family every preview can be compared with. Read from the preferences at creation; a new
// name is saved and notified once.
class BaseFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fontName READ fontName WRITE setFontName NOTIFY changed)

public:
    explicit BaseFont(Settings &settings, QObject *parent = nullptr);

    QString fontName() const { return m_fontName; }
    void setFontName(const QString &name);

signals:
    void changed();

private:
    Settings &m_settings;
    QString m_fontName;
};
