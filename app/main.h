// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class PlatformServices;
class QQuickView;

namespace app {

// The application's start routine. Opens the preferences store and, once it is open, builds the
// application's object graph and the root component MyApp in the given view. Returns at once; the
// work happens in the event loop. When the store cannot be opened, the view shows the reason
// instead of the application. `services` must outlive the view.
void main(QQuickView &view, PlatformServices &services);

} // namespace app
