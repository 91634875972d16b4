// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measured_program.h"

#include "benchmark_support.h"
#include "catalogue/font_info_view.h"
#include "catalogue_records.h"
#include "fonts/web_font_style.h"
#include "letterwell_application.h"
#include "letterwell_host.h"
#include "platform/standard_services.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

// Starts the program inside the measuring process and drives its screens from C++. The constructor
// waits for the home screen, then fetches the navigation object and the screen stack that the
// other methods rely on. Screens are changed by invoking the navigation and then polling the
// stack's properties until it has come to rest. Those waits run the event loop, so the program
// keeps working during them, and they report a timeout as false.
const FontInfo *familyNamed(const std::vector<FontInfo> &records, const QString &name)
{
    for (const FontInfo &info : records) {
        if (info.name == name)
            return &info;
    }
    return nullptr;
}

void collect(QQuickItem *item, const std::function<void(QQuickItem *)> &visit)
{
    visit(item);
    for (QQuickItem *child : item->childItems())
        collect(child, visit);
}

QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    QQuickItem *found = nullptr;
    collect(root, [&](QQuickItem *item) {
        // collect() cannot be stopped early, so the first match is kept by ignoring later ones.
        if (!found && item->objectName() == name)
            found = item;
    });
    return found;
}

void pause(int ms)
{
    // The condition never holds, so the wait lasts its full time while events are still handled.
    waitUntil([] { return false; }, ms);
}

MeasuredProgram::MeasuredProgram() : m_services(standardServices())
{
    startLetterwell(m_window, m_services);
    // An existing list is not enough: it must also have rows, which shows that the catalogue has
    // reached the screen.
    if (!waitUntil([this] { return home() && home()->property("count").toInt() > 0; }, 30000))
        qFatal("the home screen did not come up");
    // The screens' navigation is a QML singleton: reached through a small object that names it.
    QQmlComponent probe(m_window.engine());
    // Created in the window's own engine, because a QML singleton exists once per engine: another
    // engine would give a navigation that does not move these screens.
    probe.setData("import QtQml\nimport Letterwell\nQtObject { property QtObject navigation: Navigation }", QUrl());
    m_probe.reset(probe.create());
    m_navigation = m_probe ? m_probe->property("navigation").value<QObject *>() : nullptr;
    if (!m_navigation)
        qFatal("no navigation: %s", qPrintable(probe.errorString()));
    m_stack = m_window.rootObject()->findChild<QQuickItem *>(QStringLiteral("navigator"));
}

void MeasuredProgram::finish() { finishLetterwell(0, m_services); }

const std::vector<FontInfo> &MeasuredProgram::records() const
{
    const std::vector<FontInfo> *records =
        awaitFontList(LetterwellApplication::of(m_window.engine()).catalogue()).value_or(nullptr);
    if (!records)
        qFatal("the catalogue did not load");
    return *records;
}

QQuickItem *MeasuredProgram::home() const
{
    // The root object can still be null while the constructor polls, hence the check.
    return m_window.rootObject() ? m_window.rootObject()->findChild<QQuickItem *>(QStringLiteral("fontList")) : nullptr;
}

QQuickItem *MeasuredProgram::page() const { return m_stack->property("currentItem").value<QQuickItem *>(); }

bool MeasuredProgram::settled(int depth) const
{
    // The depth alone can change while a transition still runs, so the stack must also have
    // stopped being busy. Depth 1 is the home screen and 2 a detail screen above it.
    return m_stack->property("depth").toInt() == depth && !m_stack->property("busy").toBool();
}

void MeasuredProgram::showDetail(const FontInfo &info)
{
    QMetaObject::invokeMethod(m_navigation, "showDetail", Q_ARG(QVariant, QVariant::fromValue(FontInfoView(&info))));
}

bool MeasuredProgram::openDetail(const FontInfo &info)
{
    showDetail(info);
    return waitUntil(
               [&] {
                   // The page is searched only once the stack has settled at depth 2; before that,
                   // the current item may still be the home screen.
                   QObject *state =
                       settled(2) ? page()->findChild<QObject *>(QStringLiteral("detailPageState")) : nullptr;
                   return state && state->property("openingResetDone").toBool();
               },
               10000)
        && waitForFonts();
}

bool MeasuredProgram::back()
{
    QMetaObject::invokeMethod(m_navigation, "back");
    return waitUntil([&] { return settled(1); }, 10000);
}

bool MeasuredProgram::fontsReady() const
{
    bool ready = true;
    collect(page(), [&](QQuickItem *item) {
        // collect() already visits each item, so only an item's direct children are looked at
        // here; a recursive search would examine the same faces repeatedly.
        for (const WebFontStyle *face : item->findChildren<WebFontStyle *>(Qt::FindDirectChildrenOnly)) {
            // A failed face counts as done, or a missing font file would hold every wait until its
            // time limit.
            if (!face->ready() && !face->failed())
                ready = false;
        }
    });
    return ready;
}

bool MeasuredProgram::waitForFonts()
{
    return waitUntil([this] { return fontsReady(); }, 20000);
}

bool MeasuredProgram::scrollTo(bool end)
{
    QQuickItem *list = find(QStringLiteral("detailList"));
    bool ok = true;
    // Rows created on the way can change the list's height and so move the end. Each pass
    // positions again, lets the layout follow and stops once the list stands at the wanted end,
    // after six passes at most.
    for (int pass = 0; pass < 6; ++pass) {
        QMetaObject::invokeMethod(list, end ? "positionViewAtEnd" : "positionViewAtBeginning");
        pause(50);
        // The wait comes first in the expression, so it still runs in later passes after one has
        // failed; the failure is kept in the result.
        ok = waitForFonts() && ok;
        if (list->property(end ? "atYEnd" : "atYBeginning").toBool())
            break;
    }
    return ok;
}
