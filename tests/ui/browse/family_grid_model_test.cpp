// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browse/family_grid_model.h"
#include "test_environment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>

// The rows of a family grid follow the families whatever changes them: one row a family in one
// column, passed on change by change; rows of several families otherwise.
class FamilyGridModelTest : public QObject {
    Q_OBJECT

    QStandardItemModel m_families;
    FamilyGridModel m_grid;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    void setFamilies(const QStringList &names)
    {
        m_families.clear();
        for (const QString &name : names) {
            auto *item = new QStandardItem;
            item->setData(name, Qt::UserRole + 1);
            m_families.appendRow(item);
        }
    }

    void insertFamily(int at, const QString &name)
    {
        auto *item = new QStandardItem;
        item->setData(name, Qt::UserRole + 1);
        m_families.insertRow(at, item);
    }

    // The rows as the grid shows them: each row's families joined, rows parted by "|".
    QString rows() const
    {
        QStringList shown;
        for (int row = 0; row < m_grid.rowCount(); ++row) {
            const QModelIndex index = m_grid.index(row);
            QStringList names;
            for (const QVariant &family : index.data(FamilyGridModel::FamiliesRole).toList())
                names.append(family.toString());
            // A row that misplaces its first family shows a mark.
            if (index.data(FamilyGridModel::FirstFamilyRole).toInt() != row * m_grid.columns())
                names.prepend(QStringLiteral("!"));
            shown.append(names.join(u' '));
        }
        return shown.join(u'|');
    }

private slots:
    void init()
    {
        m_families.setItemRoleNames({{Qt::UserRole + 1, "fontInfo"}});
        setFamilies({});
        m_grid.setColumns(1);
        m_grid.setFamilies(&m_families);
        m_tester =
            std::make_unique<QAbstractItemModelTester>(&m_grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        m_tester.reset();
        m_grid.setFamilies(nullptr);
    }

    void rowsHoldColumnsFamiliesEach_data()
    {
        QTest::addColumn<int>("families");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("rows");
        QTest::newRow("none") << 0 << 3 << "";
        QTest::newRow("one column") << 3 << 1 << "a|b|c";
        QTest::newRow("fewer than a row") << 2 << 3 << "a b";
        QTest::newRow("full rows") << 6 << 3 << "a b c|d e f";
        QTest::newRow("last row short") << 7 << 3 << "a b c|d e f|g";
        QTest::newRow("no column") << 2 << 0 << "a|b";
    }
    void rowsHoldColumnsFamiliesEach()
    {
        QFETCH(int, families);
        QFETCH(int, columns);
        QFETCH(QString, rows);
        setFamilies(QStringList{"a", "b", "c", "d", "e", "f", "g"}.mid(0, families));
        m_grid.setColumns(columns);
        QCOMPARE(this->rows(), rows);
        QCOMPARE(m_grid.familyCount(), families);
        if (families > 0)
            QCOMPARE(m_grid.rowOfFamily(families - 1), m_grid.rowCount() - 1);
    }

    // In one column an inserted or removed family is an inserted or removed row at its place,
    // as the list had it before it knew of columns.
    void oneColumnPassesChangesOnAsTheyCome()
    {
        setFamilies({"a", "b", "c"});
        QSignalSpy inserted(&m_grid, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&m_grid, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&m_grid, &QAbstractItemModel::dataChanged);
        insertFamily(1, "x");
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 1);
        m_families.removeRow(2);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 2);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(rows(), "a|x|c");
    }

    // In several columns a change shifts the rows after it: they report new content, and rows
    // come or go at the end.
    void severalColumnsShiftTheRowsAfterAChange()
    {
        setFamilies({"a", "b", "c", "d", "e", "f"});
        m_grid.setColumns(3);
        QSignalSpy inserted(&m_grid, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&m_grid, &QAbstractItemModel::dataChanged);
        insertFamily(4, "x");
        QCOMPARE(rows(), "a b c|d x e|f");
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 2);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 2);

        QSignalSpy removed(&m_grid, &QAbstractItemModel::rowsRemoved);
        m_families.removeRows(0, 1);
        QCOMPARE(rows(), "b c d|x e f");
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 2);
        m_families.removeRows(0, 4);
        QCOMPARE(rows(), "e f");
        QCOMPARE(removed.size(), 2);
        m_families.clear();
        QCOMPARE(rows(), "");
        QCOMPARE(m_grid.familyCount(), 0);
    }

    void newColumnsResetTheRows()
    {
        setFamilies({"a", "b", "c", "d"});
        QSignalSpy reset(&m_grid, &QAbstractItemModel::modelReset);
        m_grid.setColumns(2);
        m_grid.setColumns(2);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(rows(), "a b|c d");
    }
};

LETTERWELL_TEST_MAIN(FamilyGridModelTest)
#include "family_grid_model_test.moc"
