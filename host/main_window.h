// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QQuickView>

#include <functional>

// The one window of the program. Its title, position and size are declared here and kept when
// the application installs its interface: the interface is sized to the window, never the
// window to the interface.
class MainWindow : public QQuickView {
public:
    static constexpr QRect declaredFrame{80, 60, 480, 860};

    MainWindow();

    // Runs instead of the usual closing when the user closes the window.
    void setCloseAction(std::function<void()> action) { m_closeAction = std::move(action); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::function<void()> m_closeAction;
};
