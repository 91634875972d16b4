// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QQmlEngine;

// Passes the engine's warnings on to the message log as the engine would, except the failure of an
// image loaded from the network by a NetworkImage: an image that cannot be had is a state the view
// shows ("Failed to load image"), not a fault of the program.
void quietNetworkImageFailures(QQmlEngine &engine);

// Stops passing the engine's warnings on (a test's window being torn down).
void silenceQmlWarnings(QQmlEngine &engine);
