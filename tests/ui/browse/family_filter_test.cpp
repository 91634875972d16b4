// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/font_info.h"
#include "test_environment.h"
#include "ui/browse/family_filter_model.h"

#include <QAbstractItemModelTester>

// Search and filters of a browsing screen on a small catalogue, without a window.
namespace {

FontInfo family(const char *name, const char *category, QStringList coverage, QStringList designers)
{
    FontInfo info;
    info.name = QString::fromUtf8(name);
    info.method = info.name.toLower().remove(u' ');
    info.category = QString::fromUtf8(category);
    info.coverage = std::move(coverage);
    info.designers = std::move(designers);
    return info;
}

const std::vector<FontInfo> &catalogue()
{
    static const std::vector<FontInfo> items{
        family("Roboto", "Sans Serif", {u"latin"_qs, u"latin-ext"_qs, u"cyrillic"_qs}, {u"Christian Robertson"_qs}),
        family("Roboto Slab", "Serif", {u"latin"_qs, u"latin-ext"_qs}, {u"Christian Robertson"_qs}),
        family("Lato", "Sans Serif", {u"latin"_qs}, {u"Łukasz Dziedzic"_qs}),
        family("Merriweather", "Serif", {u"latin"_qs, u"cyrillic"_qs}, {u"Sorkin Type"_qs, u"Eben Sorkin"_qs}),
        family("Noto Serif JP", "Serif", {u"japanese"_qs}, {u"Google"_qs}),
    };
    return items;
}

QStringList names(const FamilyFilterModel &model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(model.data(model.index(row, 0), Qt::DisplayRole).toString());
    return shown;
}

} // namespace

class FamilyFilterTest : public QObject {
    Q_OBJECT

private slots:
    void filtersAndSearch_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("coverage");
        QTest::addColumn<QString>("designer");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{u"Roboto"_qs, u"Roboto Slab"_qs, u"Lato"_qs, u"Merriweather"_qs, u"Noto Serif JP"_qs};
        QTest::newRow("no filter") << "" << "" << "" << "" << all;
        QTest::newRow("category, exactly") << "Serif" << "" << "" << ""
                                           << QStringList{u"Roboto Slab"_qs, u"Merriweather"_qs, u"Noto Serif JP"_qs};
        QTest::newRow("category case matters") << "serif" << "" << "" << "" << QStringList();
        QTest::newRow("script") << "" << "cyrillic" << "" << "" << QStringList{u"Roboto"_qs, u"Merriweather"_qs};
        QTest::newRow("script in capitals") << "" << "Latin-Ext" << "" << ""
                                            << QStringList{u"Roboto"_qs, u"Roboto Slab"_qs};
        QTest::newRow("designer, a whole name") << "" << "" << "Eben Sorkin" << "" << QStringList{u"Merriweather"_qs};
        QTest::newRow("designer, part of a name") << "" << "" << "Sorkin" << "" << QStringList();
        QTest::newRow("two filters") << "Serif" << "latin" << "" << ""
                                     << QStringList{u"Roboto Slab"_qs, u"Merriweather"_qs};
        QTest::newRow("search, any case, trimmed") << "" << "" << "" << "  ROBO " << QStringList{u"Roboto"_qs, u"Roboto Slab"_qs};
        QTest::newRow("search blank") << "" << "" << "" << "   " << all;
        QTest::newRow("search within the filter") << "Serif" << "" << "" << "robo" << QStringList{u"Roboto Slab"_qs};
        QTest::newRow("search names only") << "" << "" << "" << "Serif" << QStringList{u"Noto Serif JP"_qs};
        QTest::newRow("search matches nothing") << "" << "" << "" << "xyz" << QStringList();
    }

    void filtersAndSearch()
    {
        QFETCH(QString, category);
        QFETCH(QString, coverage);
        QFETCH(QString, designer);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        FamilyFilterModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCategory(category);
        model.setCoverage(coverage);
        model.setDesigner(designer);
        model.setCatalogue(catalogue());
        model.setFilterText(search);
        QCOMPARE(names(model), shown);
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.familyAt(row)->name, shown[row]);
    }

    void searchFollowsEveryEditAndEndsWithTheEmptyText()
    {
        FamilyFilterModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCatalogue(catalogue());
        for (const QString &typed : {u"r"_qs, u"ro"_qs, u"rob"_qs, u"ro"_qs, u"l"_qs})
            model.setFilterText(typed);
        QCOMPARE(names(model), (QStringList{u"Roboto Slab"_qs, u"Lato"_qs}));
        model.setFilterText(QString());
        QCOMPARE(model.rowCount(), int(catalogue().size()));
    }
};

LETTERWELL_TEST_MAIN(FamilyFilterTest)
#include "family_filter_test.moc"
