// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "list_reading_order.h"

#include <QtGlobal>

// The layout of Qt Quick's accessible items this file was written against; any other Qt reads the
// lists in Qt's own order, without a line of the private layout compiled in.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define LETTERWELL_KNOWN_ACCESSIBLE_ITEMS 1
#else
#define LETTERWELL_KNOWN_ACCESSIBLE_ITEMS 0
#endif

#if LETTERWELL_KNOWN_ACCESSIBLE_ITEMS

#include <QAccessible>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>

namespace {

// The view's row (its delegate) that holds an item of its content.
QQuickItem *rowOf(QQuickItem *item, const QQuickItem *content)
{
    while (item->parentItem() && item->parentItem() != content)
        item = item->parentItem();
    return item;
}

class ListInReadingOrder : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    int childCount() const override { return int(orderedChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QQuickItem *> children = orderedChildren();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(orderedChildren().indexOf(qobject_cast<QQuickItem *>(child->object()))) : -1;
    }

private:
    // The rows from top to bottom, and the entries of a row (a grid's cards) from left to right
    // (those set aside for reuse left out), then what the view holds beside its rows (its scroll
    // bar) in Qt's order.
    QList<QQuickItem *> orderedChildren() const
    {
        const auto *content = item()->property("contentItem").value<QQuickItem *>();
        QList<QQuickItem *> rows;
        QList<QQuickItem *> others;
        for (QQuickItem *child : childItems()) {
            if (!content || !content->isAncestorOf(child))
                others.append(child);
            else if (!QQuickItemPrivate::get(rowOf(child, content))->culled)
                rows.append(child);
        }
        std::stable_sort(rows.begin(), rows.end(), [content](QQuickItem *a, QQuickItem *b) {
            const QPointF at = a->mapToItem(content, QPointF());
            const QPointF bt = b->mapToItem(content, QPointF());
            return at.y() < bt.y() || (at.y() == bt.y() && at.x() < bt.x());
        });
        return rows + others;
    }
};

QAccessibleInterface *listInReadingOrder(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    // Asked for as soon as anything inside the view is accessible, before the view's own
    // accessible properties may be set: the view's type decides.
    if (!item || !item->inherits("QQuickListView") || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new ListInReadingOrder(item);
}

} // namespace

#endif

bool readsListsInListOrder()
{
#if LETTERWELL_KNOWN_ACCESSIBLE_ITEMS
    // Private layouts can change with any release: the Qt running must be the one built against.
    static const bool reads = qstrcmp(qVersion(), QT_VERSION_STR) == 0;
    return reads;
#else
    return false;
#endif
}

void readListsInListOrder()
{
#if LETTERWELL_KNOWN_ACCESSIBLE_ITEMS
    if (!readsListsInListOrder())
        return;
    static const bool installed = [] {
        // Factories installed last are asked first, before Qt Quick's own.
        QAccessible::installFactory(listInReadingOrder);
        return true;
    }();
    Q_UNUSED(installed);
#endif
}
