#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The style rules for QML, as the singleton StyleKeys.
class StyleKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static StyleKeys *create(QQmlEngine *, QJSEngine *) { return new StyleKeys; }
    // The weight a style key is drawn in (100 to 900).
    Q_INVOKABLE int weight(const QString &key) const;
    // Whether a style key names an italic style.
    Q_INVOKABLE bool isItalic(const QString &key) const;
};
