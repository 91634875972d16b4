// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QQuickView>

#include <functional>

// The one window of the program. Its title and its first position and size are declared here
// and kept when the application installs its interface: the interface is sized to the window,
// never the window to the interface. The window opens within the available area of its screen
// (smaller than declared on a small or strongly scaled screen) and, once it has been closed, where
// and as large as it was then, as far as the desktop lets a program place its windows.
class MainWindow : public QQuickView {
public:
    static constexpr QRect declaredFrame{80, 60, 480, 860};
    static constexpr QSize declaredMinimumSize{360, 480};

    MainWindow();

    // Opens at the placement remembered in `placementFile`, or at the declared frame the first
    // time; the placement is written there again when the user closes the window. Call before
    // showing the window.
    void usePlacementFile(const QString &placementFile);

    // Runs instead of the usual closing when the user closes the window.
    void setCloseAction(std::function<void()> action) { m_closeAction = std::move(action); }
    // Does what the user's closing of the window does, on whatever platform: remembers the
    // placement, then runs the close action.
    void endAsClosed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void rememberPlacement();

    std::function<void()> m_closeAction;
    QString m_placementFile;
    // The frame to return to from the maximised state.
    QRect m_restoredFrame;
};
