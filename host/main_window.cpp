// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Wayland leaves the place of a window to the compositor: a program can neither learn nor choose
// it, only the size.
bool desktopPlacesWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// The screen a frame mostly lies on: the one under its centre, else the primary screen.
QScreen *screenFor(const QRect &frame)
{
    if (QScreen *screen = QGuiApplication::screenAt(frame.center()))
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

MainWindow::MainWindow()
{
    setTitle(QStringLiteral("Letterwell"));
    setResizeMode(QQuickView::SizeRootObjectToView);
    setMinimumSize(declaredMinimumSize);
    usePlacementFile({});
}

void MainWindow::usePlacementFile(const QString &placementFile)
{
    m_placementFile = placementFile;
    const std::optional<WindowPlacement> remembered =
        placementFile.isEmpty() ? std::nullopt : readWindowPlacement(placementFile);
    QRect frame = remembered ? remembered->frame : declaredFrame;
    // A stored size below the least the screens are made for is raised to it (no window manager
    // need keep to the minimum a window declares).
    frame.setSize(frame.size().expandedTo(declaredMinimumSize));
    // A place on a screen that is no longer there is forgotten; the size is kept.
    if (!desktopPlacesWindows() || !QGuiApplication::screenAt(frame.center()))
        frame.moveTopLeft(declaredFrame.topLeft());
    if (const QScreen *screen = screenFor(frame)) {
        // The frame the desktop draws around the window stays on the screen too (where the
        // desktop tells its size before the window is shown).
        create();
        const QRect area = screen->availableGeometry() - frameMargins();
        frame = fitIntoArea(frame, area);
        setMinimumSize(declaredMinimumSize.boundedTo(area.size()));
    }
    m_restoredFrame = frame;
    if (desktopPlacesWindows())
        setGeometry(frame);
    else
        resize(frame.size());
    setWindowStates(remembered && remembered->maximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

void MainWindow::rememberPlacement()
{
    if (m_placementFile.isEmpty())
        return;
    const bool maximized = windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const bool normal = !maximized && !(windowStates() & Qt::WindowMinimized);
    // The frame of a maximised window is the screen's; it returns to the frame it opened with.
    writeWindowPlacement(m_placementFile, {normal ? geometry() : m_restoredFrame, maximized});
}

void MainWindow::endAsClosed()
{
    rememberPlacement();
    if (m_closeAction)
        m_closeAction();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    endAsClosed();
    QQuickView::closeEvent(event);
}
