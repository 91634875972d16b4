// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/font_info.h"
#include "main_window.h"
#include "platform/platform_services.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QQuickItem;

// The family of the records with the name, or none.
const FontInfo *familyNamed(const std::vector<FontInfo> &records, const QString &name);
// Visits the item and every item under it, depth first.
void collect(QQuickItem *item, const std::function<void(QQuickItem *)> &visit);
// The first item under `root` (or root itself) with the object name, or none.
QQuickItem *itemNamed(QQuickItem *root, const QString &name);
// Runs the event loop for a while.
void pause(int ms);

// The real program, started as its main() starts it, in a benchmark's measuring child process: the
// home screen is up when the constructor returns, and the detail screen is reached through the
// screens' own navigation.
class MeasuredProgram {
public:
    MeasuredProgram();

    [[noreturn]] void finish();

    MainWindow &window() { return m_window; }
    // The program's own records, so that the measured process holds the catalogue once.
    const std::vector<FontInfo> &records() const;
    QQuickItem *home() const;
    QQuickItem *page() const;
    QQuickItem *find(const QString &name) const { return itemNamed(page(), name); }
    bool settled(int depth) const;

    // Asks the screens' navigation for the family's detail screen, without waiting for it.
    void showDetail(const FontInfo &info);
    // Pushes the family's detail screen and waits until it stands, has made its opening reset and
    // draws every row it shows in its own fonts.
    bool openDetail(const FontInfo &info);
    bool back();

    // Whether every web font of the current screen's rows is drawn in its own font (or has failed).
    bool fontsReady() const;
    bool waitForFonts();
    // Scrolls the detail list to one end, again until it stays there (rows of unknown height move
    // the end), waiting for the fonts of the rows on the way.
    bool scrollTo(bool end);
    // Scrolls the detail list to its end and back, so that every row's fonts are registered.
    bool visitEveryRow() { return scrollTo(true) && scrollTo(false); }

private:
    PlatformServices m_services;
    MainWindow m_window;
    std::unique_ptr<QObject> m_probe;
    QObject *m_navigation = nullptr;
    QQuickItem *m_stack = nullptr;
};
