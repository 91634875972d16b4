#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The family every preview can be compared with. One instance per process; a new name is saved
// to the preferences and notified once.
class BaseFont : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontName READ fontName WRITE setFontName NOTIFY changed)

public:
    static BaseFont &instance();
    static BaseFont *create(QQmlEngine *, QJSEngine *);

    QString fontName() const { return m_fontName; }
    void setFontName(const QString &name);

signals:
    void changed();

private:
    BaseFont();

    QString m_fontName;
};
