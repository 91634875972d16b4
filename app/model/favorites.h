#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The user's favourite families, kept as their method names in the order they were added. One
// instance per process; every change is saved to the preferences and notified once.
class Favorites : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList methodNames READ methodNames NOTIFY changed)

public:
    static Favorites &instance();
    static Favorites *create(QQmlEngine *, QJSEngine *);

    QStringList methodNames() const { return m_methodNames; }

    Q_INVOKABLE bool isFavorite(const QString &method) const;
    // Appends without looking for an existing entry.
    Q_INVOKABLE void add(const QString &method);
    // Removes the first entry equal to method, if any; saves and notifies either way.
    Q_INVOKABLE void remove(const QString &method);
    void save() const;
    void load();

signals:
    void changed();

private:
    Favorites();

    QStringList m_methodNames;
};
