#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

struct FontInfo;

// The families a list shows, as references to the catalogue's own records.
class FontListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screens' state objects")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { FontInfoRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<const FontInfo *> rows);
    const std::vector<const FontInfo *> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<const FontInfo *> m_rows;
};
