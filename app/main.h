// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class PlatformServices;
class QQuickView;

namespace app {

// Chooses how Qt Quick draws, before the first window is made: with its software renderer when
// OpenGL could only be a software rasteriser, as on a machine without a GPU, where rasterising the
// scene graph's OpenGL on the CPU costs more time and memory than drawing with QPainter. Elsewhere,
// and when the user chose with QT_QUICK_BACKEND or QSG_RHI_BACKEND, Qt chooses.
void chooseRenderer();

// The application's start routine. Opens the preferences store and, once it is open, builds the
// application's object graph and the root component MyApp in the given view. Returns at once; the
// work happens in the event loop. When the store cannot be opened, the view shows the reason
// instead of the application. `services` must outlive the view.
void main(QQuickView &view, PlatformServices &services);

} // namespace app
