#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Opens an outside address in the desktop's browser or mail program, silently. Only complete
// http and https addresses (with a host) and mailto addresses are handed on; anything else, an
// empty text or a malformed address does nothing and shows nothing. Returns at once; the opening
// happens on a later turn of the event loop.
void launchUrlStr(const QString &text);

// launchUrlStr for QML, as the singleton Links.
class Links : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Links *create(QQmlEngine *, QJSEngine *);
    Q_INVOKABLE void open(const QString &address) { launchUrlStr(address); }
};
