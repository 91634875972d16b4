// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screens as a screen reader reads them: the accessibility tree that Qt hands to the desktop's
// accessibility bus, walked in process on the real window. Every control a screen reader can
// focus has a name; cards and rows are list entries named by the family they show, in list
// order; state changes reach the bus as events a screen reader announces.
#include "app_screen.h"
#include "catalogue/font_info.h"
#include "letterwell_application.h"
#include "list_reading_order.h"
#include "main_window.h"
#include "shell/accessible_names.h"
#include "state/base_font.h"
#include "test_environment.h"

#include <QAccessible>
#include <QClipboard>
#include <QScopeGuard>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// One entry of the accessibility tree, as a screen reader sees it.
struct AccessibleNode {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QAccessible::State state;
    // What the entry is in the program: its objectName, else its type.
    QString what;
};

// The tree below `interface`, depth first: the order in which a screen reader moves through it.
// Of the screens on the navigation stack, only `screen` is walked.
void walk(QAccessibleInterface *interface, const QObject *screen, QList<AccessibleNode> &nodes)
{
    for (int i = 0; i < interface->childCount(); ++i) {
        QAccessibleInterface *child = interface->child(i);
        if (!child)
            continue;
        QObject *object = child->object();
        if (child->role() == QAccessible::PageTab && object != screen)
            continue;
        const QString what = !object ? QStringLiteral("?")
            : object->objectName().isEmpty()
            ? QString::fromLatin1(object->metaObject()->className()).section(u'_', 0, 0)
            : object->objectName();
        nodes.append({child->role(), child->text(QAccessible::Name), child->text(QAccessible::Description),
                      child->state(), what});
        walk(child, screen, nodes);
    }
}

QList<AccessibleNode> tree(QObject *window, const QObject *screen)
{
    QList<AccessibleNode> nodes;
    walk(QAccessible::queryAccessibleInterface(window), screen, nodes);
    return nodes;
}

// The interface of an item (null when the item is not in the accessibility tree).
QAccessibleInterface *accessible(QObject *object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

QString nameOf(QObject *object)
{
    QAccessibleInterface *interface = accessible(object);
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("<not in the tree>");
}

// The events the program sends to the accessibility bus, recorded in place of the bus.
struct SentEvent {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    // The name of the dialog the entry is in (or is), which a screen reader says as the keyboard
    // moves into it.
    QString dialog;
};
QList<SentEvent> sentEvents;

QString dialogAround(QAccessibleInterface *interface)
{
    for (; interface; interface = interface->parent()) {
        if (interface->role() == QAccessible::Dialog)
            return interface->text(QAccessible::Name);
    }
    return {};
}

void recordEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *interface = event->accessibleInterface();
    sentEvents.append({event->type(), interface ? interface->role() : QAccessible::NoRole,
                       interface ? interface->text(QAccessible::Name) : QString(), dialogAround(interface)});
}

// Whether an event of that type was sent for an entry of that role and name.
bool wasSent(QAccessible::Event type, QAccessible::Role role, const QString &name)
{
    return std::any_of(sentEvents.cbegin(), sentEvents.cend(), [&](const SentEvent &event) {
        return event.type == type && event.role == role && event.name == name;
    });
}

// Whether the keyboard moved into the dialog of that name.
bool focusEntered(const QString &dialog)
{
    return std::any_of(sentEvents.cbegin(), sentEvents.cend(), [&](const SentEvent &event) {
        return event.type == QAccessible::Focus && event.dialog == dialog;
    });
}

// A name a screen reader can say: an icon's glyph (a private-use character) or blanks are none.
bool sayable(const QString &name)
{
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;

    QQuickItem *find(const QString &name, QQuickItem *under = nullptr) const { return m_app->find(name, under); }

    void openEditor()
    {
        QVERIFY(m_app->openFromDrawer(QStringLiteral("settingsEntry")));
        m_app->click(find(QStringLiteral("exampleTextSettingRow")));
        QVERIFY(m_app->waitForPageCount(3));
    }

private slots:
    void initTestCase()
    {
        // What a screen reader's presence does: the platform's accessibility turns on, and Qt
        // Quick builds the tree and sends its events.
        QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(accessibility);
        accessibility->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    void init()
    {
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->startActive());
    }

    void cleanup() { m_app.reset(); }

    void everyFocusableControlIsNamed_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char *screen : {"home", "drawer", "sheet", "detail", "settings", "editor", "favorites"})
            QTest::newRow(screen) << QString::fromLatin1(screen);
    }

    void everyFocusableControlIsNamed()
    {
        QFETCH(QString, screen);
        if (screen == u"drawer")
            QVERIFY(m_app->openDrawer());
        else if (screen == u"sheet")
            QVERIFY(m_app->openSheet(QStringLiteral("aBeeZee")));
        else if (screen == u"detail")
            QVERIFY(m_app->openDetail(QStringLiteral("aBeeZee")));
        else if (screen == u"settings")
            QVERIFY(m_app->openFromDrawer(QStringLiteral("settingsEntry")));
        else if (screen == u"editor")
            openEditor();
        else if (screen == u"favorites")
            QVERIFY(m_app->openFromDrawer(QStringLiteral("favoritesEntry")));

        // Controls in closed panels and hidden ones count too: the tree holds them.
        int focusable = 0;
        QStringList unnamed;
        for (const AccessibleNode &node : tree(&m_app->window(), m_app->currentPage())) {
            if (!node.state.focusable)
                continue;
            ++focusable;
            if (!sayable(node.name))
                unnamed.append(node.what + QStringLiteral(" (role ") + QString::number(node.role, 16) + u')');
        }
        qInfo("%s: %d focusable, %lld without a name", qPrintable(screen), focusable, unnamed.size());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    void cardsAreListEntriesNamedByTheirFamilyInListOrder()
    {
        if (!readsListsInListOrder())
            QSKIP("Qt Quick's private accessibility classes are not those list_reading_order.cpp was written "
                  "for: lists are read in the order Qt made their rows; port the adapter to this Qt");
        // Down a few screens and part of the way back: the list makes cards and reuses them in
        // both directions.
        QQuickItem *list = find(QStringLiteral("fontList"));
        for (const int screens : {1, 2, 3, 4, 3, 2}) {
            list->setProperty("contentY", screens * list->height());
            QMetaObject::invokeMethod(list, "forceLayout");
        }
        QVERIFY(list->property("contentY").toDouble() > list->height());

        QAccessibleInterface *entries = accessible(list);
        QVERIFY(entries);
        QCOMPARE(entries->role(), QAccessible::List);
        QStringList spoken;
        for (int i = 0; i < entries->childCount(); ++i) {
            QAccessibleInterface *entry = entries->child(i);
            if (entry->role() == QAccessible::ListItem)
                spoken.append(entry->text(QAccessible::Name));
        }
        const AccessibleNames names;
        const QString base = m_app->application().baseFont().fontName();
        QStringList expected;
        for (const FontInfo *info : m_app->shownFamilies())
            expected.append(names.familyCard(info->name, info->category, info->name == base));
        QVERIFY(spoken.size() > 5);
        const qsizetype first = expected.indexOf(spoken.first());
        QVERIFY2(first > 0, qPrintable(spoken.first()));
        QCOMPARE(spoken, expected.mid(first, spoken.size()));
    }

    void detailRowsAreNamedByWhatTheyShow()
    {
        QVERIFY(m_app->openDetail(QStringLiteral("aBeeZee")));
        QStringList headings;
        for (const AccessibleNode &node : tree(&m_app->window(), m_app->currentPage())) {
            if (node.role == QAccessible::Heading)
                headings.append(node.name);
        }
        QCOMPARE(headings, (QStringList{"ABeeZee", "STYLES", "FONT PAIRINGS"}));

        QQuickItem *style = find(QStringLiteral("variantCell_regular"));
        QCOMPARE(accessible(style)->role(), QAccessible::ListItem);
        QCOMPARE(nameOf(style), QStringLiteral("ABeeZee, regular"));
        QCOMPARE(nameOf(find(QStringLiteral("variantCopyButton"), style)),
                 QStringLiteral("Copy code for the regular style"));

        QQuickItem *pairing = find(QStringLiteral("pairingCell_Playfair Display"));
        QCOMPARE(accessible(pairing)->role(), QAccessible::ListItem);
        QCOMPARE(nameOf(pairing), QStringLiteral("Title Playfair Display 32.4, body ABeeZee 20.0"));
        QCOMPARE(nameOf(find(QStringLiteral("pairingCopyButton"), pairing)),
                 QStringLiteral("Copy code for Playfair Display with ABeeZee"));
        QQuickItem *swap = find(QStringLiteral("swapButton"), pairing);
        QCOMPARE(nameOf(swap), QStringLiteral("Swap title and body"));
        QCOMPARE(accessible(swap)->text(QAccessible::Description),
                 QStringLiteral("Title in Playfair Display, body in ABeeZee"));

        m_app->click(swap);
        QCOMPARE(nameOf(pairing), QStringLiteral("Title ABeeZee 32.4, body Playfair Display 20.0"));
        QCOMPARE(accessible(swap)->text(QAccessible::Description),
                 QStringLiteral("Title in ABeeZee, body in Playfair Display"));
    }

    void stateChangesReachTheScreenReader()
    {
        const QAccessible::UpdateHandler bus = QAccessible::installUpdateHandler(recordEvent);
        const auto restore = qScopeGuard([bus] {
            QAccessible::installUpdateHandler(bus);
            sentEvents.clear();
        });

        // A heart says what pressing it does; a press is announced.
        QQuickItem *card = find(QStringLiteral("fontCell_aBeeZee"));
        QQuickItem *heart = find(QStringLiteral("favoriteButton"), card);
        QCOMPARE(nameOf(heart), QStringLiteral("Add ABeeZee to favorites"));
        m_app->click(heart);
        QCOMPARE(nameOf(heart), QStringLiteral("Remove ABeeZee from favorites"));
        QVERIFY(
            wasSent(QAccessible::NameChanged, QAccessible::Button, QStringLiteral("Remove ABeeZee from favorites")));
        QVERIFY(
            wasSent(QAccessible::ObjectShow, QAccessible::Notification, QStringLiteral("ABeeZee added to favorites")));

        // A copy appears as a notification of what was copied, again for a copy while it is up.
        QQuickItem *copy = find(QStringLiteral("copyButton"), card);
        QCOMPARE(nameOf(copy), QStringLiteral("Copy code for ABeeZee"));
        accessible(copy)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
        const QString announced = QStringLiteral("Copied to clipboard: ") + QGuiApplication::clipboard()->text();
        QTRY_VERIFY(wasSent(QAccessible::ObjectShow, QAccessible::Notification, announced));
        sentEvents.clear();
        accessible(copy)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(wasSent(QAccessible::ObjectShow, QAccessible::Notification, announced));

        // The keyboard moves into the drawer and the sheet as they open, and they are said by name.
        QVERIFY(m_app->openDrawer());
        QVERIFY(focusEntered(QStringLiteral("Menu")));
        QTest::keyClick(&m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("drawer"))->isVisible());
        QVERIFY(m_app->openSheet(QStringLiteral("aBeeZee")));
        QVERIFY(focusEntered(QStringLiteral("About ABeeZee")));
        // A heart made for a favourite says so from the start.
        QCOMPARE(nameOf(find(QStringLiteral("sheetFavoriteButton"))), QStringLiteral("Remove ABeeZee from favorites"));
    }
};

LETTERWELL_TEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
