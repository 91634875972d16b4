// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "test_services.h"

#include <QPointF>
#include <QQuickItem>
#include <QString>

#include <memory>

class QAbstractItemModel;
class LetterwellApplication;
class MainWindow;
struct FontInfo;

// The real program's window and screens, started in the test process (the same host routine as the
// program) on services of its own: a fresh preferences file, cache folder and recording link
// opener for every AppScreen. Helpers find items by objectName and use them with mouse and keys.
class AppScreen {
public:
    AppScreen();
    ~AppScreen();

    // Writes the preferences file the program starts on (before start): `json` as it stands.
    bool writePreferences(const QByteArray &json);
    // Starts the program and waits for its home screen to list the catalogue.
    bool start();
    // Starts it and makes its window the active one, as keys need on a virtual X server (which has
    // no window manager to do it).
    bool startActive();
    // Ends the program and starts it again on the same files.
    bool restart();

    TestServices &services() { return m_services; }
    MainWindow &window();
    LetterwellApplication &application() const;
    QQuickItem *root() const;
    // The screen on top of the navigation stack.
    QQuickItem *currentPage() const;
    int pageCount() const;

    // The first item below `under` (the current screen when null) with that objectName, or null.
    QQuickItem *find(const QString &objectName, QQuickItem *under = nullptr) const;
    // Every item below `under` with that objectName.
    QList<QQuickItem *> findAll(const QString &objectName, QQuickItem *under = nullptr) const;

    // Clicks once the item has stopped moving (screens, sheets and menus slide in).
    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton, QPointF at = {-1, -1});
    // Waits until the item keeps its place on screen over a few frames.
    bool waitUntilStill(QQuickItem *item);
    // Turns the wheel by `notches` (down when positive) over a point of the item (its centre unless
    // given).
    void wheel(QQuickItem *item, int notches, QPointF at = {-1, -1});
    void press(QQuickItem *item);
    void release(QQuickItem *item);
    // The tooltip a control shows once the pointer rests on it, or null when it shows none. The
    // attached ToolTip is looked up in the context of `declaredIn` (the control when null): an item
    // of a file that imports the controls.
    QObject *shownToolTip(QQuickItem *control, QQuickItem *declaredIn = nullptr);
    // Types any text, one key event per character, as a keyboard would.
    void typeText(const QString &text);

    // The families the screen's list shows, in order.
    QList<const FontInfo *> shownFamilies(QQuickItem *page = nullptr) const;
    // Their names.
    QStringList shownNames(QQuickItem *page = nullptr) const;
    // The number of rows the screen's list shows, -1 without a list.
    int listCount(QQuickItem *page = nullptr) const;
    // Waits until the navigation stack holds `count` screens and has stopped moving.
    bool waitForPageCount(int count);

    // Opens the home screen's drawer with its button; true once the drawer is shown and stands.
    bool openDrawer();
    // Opens the screen of a drawer entry ("settingsEntry"); true once it stands on the home screen.
    bool openFromDrawer(const QString &entry);
    // Opens the information sheet of the family with this method from its card on the current
    // screen; the sheet once it stands, or null.
    QQuickItem *openSheet(const QString &method);
    // Opens the family's detail screen from its sheet; true once the screen stands and has reset
    // its ratio and spacings.
    bool openDetail(const QString &method);

private:
    QPoint scenePoint(QQuickItem *item, QPointF at) const;
    QAbstractItemModel *families(QQuickItem *page) const;

    TestServices m_services;
    std::unique_ptr<MainWindow> m_window;
};
