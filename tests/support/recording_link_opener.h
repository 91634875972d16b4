// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform_services.h"

#include <QStringList>

// A link opener that records the addresses it is asked to open instead of opening them.
class RecordingLinkOpener final : public LinkOpener {
public:
    bool canOpen(const QUrl &) const override { return true; }
    bool open(const QUrl &url) override
    {
        opened.append(url.toString());
        return true;
    }

    QStringList opened;
};
