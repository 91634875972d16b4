#pragma once

#include <QObject>
#include <QStringList>

// The catalogue's vocabularies for QML: the categories and the scripts, in their fixed order.
class Vocabularies : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList categories READ categories CONSTANT)
    Q_PROPERTY(QStringList scripts READ scripts CONSTANT)

public:
    QStringList categories() const;
    QStringList scripts() const;
};
