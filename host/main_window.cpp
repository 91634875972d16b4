// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

MainWindow::MainWindow()
{
    setTitle(QStringLiteral("Letterwell"));
    setResizeMode(QQuickView::SizeRootObjectToView);
    setMinimumSize(QSize(360, 480));
    setGeometry(declaredFrame);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closeAction)
        m_closeAction();
    QQuickView::closeEvent(event);
}
