// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>

#include <optional>

// Where the window was when it was last closed: its frame (the content's position and size, in
// the desktop's logical pixels) and whether it was maximised. A maximised window keeps the frame
// it had before, to return to.
struct WindowPlacement {
    QRect frame;
    bool maximized = false;

    bool operator==(const WindowPlacement &) const = default;
};

// A frame fitted into a screen's available area: each side at most the area's, the position kept
// where the fitted frame lies inside the area, else moved just far enough to lie inside it.
QRect fitIntoArea(const QRect &frame, const QRect &area);

// The placement is kept in a small file of its own beside the preferences, written whole and
// atomically when the window closes. It is not one of the preferences: a damaged or unwritable
// placement file costs only the window's place, and the preferences file is never rewritten for
// it. A missing, damaged or foreign file (no regular file, too large, not the format below) reads
// as nothing.
//
//   {"x": 80, "y": 60, "width": 480, "height": 860, "maximized": false}
std::optional<WindowPlacement> readWindowPlacement(const QString &filePath);
bool writeWindowPlacement(const QString &filePath, const WindowPlacement &placement);
