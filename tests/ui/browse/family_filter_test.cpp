// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browse/family_filter_model.h"
#include "catalogue/font_info.h"
#include "catalogue/language_table.h"
#include "features/file_features.h"
#include "font_fixtures.h"
#include "test_environment.h"
#include "util/number_format.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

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

// Families that differ in what the orders look at: ties, no rank, no date.
const std::vector<FontInfo> &orderedCatalogue()
{
    static const std::vector<FontInfo> items = [] {
        std::vector<FontInfo> list;
        const auto add = [&](const char *name, const char *category, std::optional<qint64> rank, const char *date,
                             int styles) {
            FontInfo info = family(name, category, {u"latin"_qs}, {u"A"_qs});
            info.popularity = rank;
            info.lastModified = QString::fromLatin1(date);
            info.variants = QStringList(styles, u"regular"_qs);
            list.push_back(info);
        };
        add("Abel", "Sans Serif", 12, "2025-05-30", 1);
        add("Lato", "Sans Serif", 3, "2025-09-16", 10);
        add("Lora", "Serif", std::nullopt, "2026-01-07", 8);
        add("Roboto", "Sans Serif", 1, nullptr, 18);
        add("Rokkitt", "Serif", 12, "2025-09-16", 18);
        add("Zilla Slab", "Serif", std::nullopt, "2025-05-30", 10);
        return list;
    }();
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
        QTest::newRow("no filter") << ""
                                   << ""
                                   << ""
                                   << "" << all;
        QTest::newRow("category, exactly")
            << "Serif"
            << ""
            << ""
            << "" << QStringList{u"Roboto Slab"_qs, u"Merriweather"_qs, u"Noto Serif JP"_qs};
        QTest::newRow("category case matters") << "serif"
                                               << ""
                                               << ""
                                               << "" << QStringList();
        QTest::newRow("script") << ""
                                << "cyrillic"
                                << ""
                                << "" << QStringList{u"Roboto"_qs, u"Merriweather"_qs};
        QTest::newRow("script in capitals") << ""
                                            << "Latin-Ext"
                                            << ""
                                            << "" << QStringList{u"Roboto"_qs, u"Roboto Slab"_qs};
        QTest::newRow("designer, a whole name") << ""
                                                << ""
                                                << "Eben Sorkin"
                                                << "" << QStringList{u"Merriweather"_qs};
        QTest::newRow("designer, part of a name") << ""
                                                  << ""
                                                  << "Sorkin"
                                                  << "" << QStringList();
        QTest::newRow("two filters") << "Serif"
                                     << "latin"
                                     << ""
                                     << "" << QStringList{u"Roboto Slab"_qs, u"Merriweather"_qs};
        QTest::newRow("search, any case, trimmed") << ""
                                                   << ""
                                                   << ""
                                                   << "  ROBO " << QStringList{u"Roboto"_qs, u"Roboto Slab"_qs};
        QTest::newRow("search blank") << ""
                                      << ""
                                      << ""
                                      << "   " << all;
        QTest::newRow("search within the filter") << "Serif"
                                                  << ""
                                                  << ""
                                                  << "robo" << QStringList{u"Roboto Slab"_qs};
        QTest::newRow("search names only") << ""
                                           << ""
                                           << ""
                                           << "Serif" << QStringList{u"Noto Serif JP"_qs};
        QTest::newRow("search matches nothing") << ""
                                                << ""
                                                << ""
                                                << "xyz" << QStringList();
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

    // The drawer's variable families, and those with an axis, with the other filters and the search
    // working within them.
    void variableFamiliesAndTheirAxes_data()
    {
        QTest::addColumn<QString>("axis");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("variable families")
            << ""
            << ""
            << "" << QStringList{u"Roboto"_qs, u"Roboto Slab"_qs, u"Merriweather"_qs, u"Noto Serif JP"_qs};
        QTest::newRow("an axis") << "wdth"
                                 << ""
                                 << "" << QStringList{u"Roboto"_qs, u"Merriweather"_qs};
        QTest::newRow("an axis within a category") << "opsz"
                                                   << "Serif"
                                                   << "" << QStringList{u"Merriweather"_qs};
        QTest::newRow("search within an axis") << "wght"
                                               << ""
                                               << "robo" << QStringList{u"Roboto"_qs, u"Roboto Slab"_qs};
        QTest::newRow("an axis nobody has") << "ZZZZ"
                                            << ""
                                            << "" << QStringList();
    }

    void variableFamiliesAndTheirAxes()
    {
        QFETCH(QString, axis);
        QFETCH(QString, category);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        const FontAxis weight{u"wght"_qs, 100, 900, 400, 1};
        const FontAxis width{u"wdth"_qs, 75, 100, 100, 0.1};
        const FontAxis opticalSize{u"opsz"_qs, 8, 144, 14, 0.1};
        std::vector<FontInfo> variable = catalogue();
        variable[0].axes = QList<FontAxis>{weight, width};
        variable[1].axes = QList<FontAxis>{weight};
        variable[2].axes = QList<FontAxis>{}; // an empty list is no variable family
        variable[3].axes = QList<FontAxis>{weight, width, opticalSize};
        variable[4].axes = QList<FontAxis>{weight};
        FamilyFilterModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCatalogue(variable);
        model.setVariableOnly(true);
        model.setAxis(axis);
        model.setCategory(category);
        model.setFilterText(search);
        QCOMPARE(names(model), shown);
    }

    // Ties and families the order knows nothing about keep the Name order; search and filters
    // work within the order.
    void ordersWithSearchAndFilters_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        const auto list = [](const char *names) { return QString::fromLatin1(names).split(u','); };
        QTest::newRow("name") << "name"
                              << ""
                              << "" << list("Abel,Lato,Lora,Roboto,Rokkitt,Zilla Slab");
        QTest::newRow("unknown order: name") << "newest"
                                             << ""
                                             << "" << list("Abel,Lato,Lora,Roboto,Rokkitt,Zilla Slab");
        QTest::newRow("popularity, unranked last") << "popularity"
                                                   << ""
                                                   << "" << list("Roboto,Lato,Abel,Rokkitt,Lora,Zilla Slab");
        QTest::newRow("recently updated, undated last") << "updated"
                                                        << ""
                                                        << "" << list("Lora,Lato,Rokkitt,Abel,Zilla Slab,Roboto");
        QTest::newRow("number of styles") << "styles"
                                          << ""
                                          << "" << list("Roboto,Rokkitt,Lato,Zilla Slab,Lora,Abel");
        QTest::newRow("popularity within a category") << "popularity"
                                                      << "Serif"
                                                      << "" << list("Rokkitt,Lora,Zilla Slab");
        QTest::newRow("styles within a search") << "styles"
                                                << ""
                                                << "l" << list("Lato,Zilla Slab,Lora,Abel");
    }

    void ordersWithSearchAndFilters()
    {
        QFETCH(QString, order);
        QFETCH(QString, category);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        FamilyFilterModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCategory(category);
        model.setSortOrder(order);
        model.setCatalogue(orderedCatalogue());
        model.setFilterText(search);
        QCOMPARE(names(model), shown);
        QCOMPARE(model.familyAt(0)->name, shown.first());

        // The same order chosen after the catalogue arrived, coming from another order than Name,
        // and typing on in it.
        FamilyFilterModel later;
        QAbstractItemModelTester laterTester(&later, QAbstractItemModelTester::FailureReportingMode::QtTest);
        later.setCategory(category);
        later.setCatalogue(orderedCatalogue());
        later.setSortOrder(order == u"styles" ? u"popularity"_qs : u"styles"_qs);
        later.setFilterText(search);
        later.setSortOrder(order);
        QCOMPARE(names(later), shown);
        later.setFilterText(search + u"x"_qs);
        later.setFilterText(search);
        QCOMPARE(names(later), shown);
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

    // With languages chosen, the list keeps the families whose scripts hold them all, within the
    // other filters, the search and the order; an empty list names the language no family can
    // set together with those chosen before it.
    void languagesKeepTheFamiliesThatCanSetThemAll_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("noFamilyCanSet");
        const auto row = [](const char *tag, QStringList languages, const char *category, const char *search,
                            QStringList shown, const char *message) {
            QTest::newRow(tag) << languages << QString::fromUtf8(category) << QString::fromUtf8(search) << shown
                               << QString::fromUtf8(message);
        };
        row("Polish", {u"pl"_qs}, "", "", {u"Roboto"_qs, u"Roboto Slab"_qs, u"Greek Too"_qs}, "");
        row("Polish and Russian", {u"pl"_qs, u"ru"_qs}, "", "", {u"Roboto"_qs}, "");
        row("Polish and Greek", {u"pl"_qs, u"el"_qs}, "", "", {u"Greek Too"_qs}, "");
        row("within the search", {u"pl"_qs, u"ru"_qs}, "", "slab", {},
            "No family can set Russian together with Polish.");
        row("within the category", {u"pl"_qs}, "Serif", "", {u"Roboto Slab"_qs}, "");
        row("no family sets them all", {u"pl"_qs, u"el"_qs, u"ka"_qs}, "", "", {},
            "No family can set Georgian together with Polish and Greek.");
        row("none the first", {u"ka"_qs, u"pl"_qs}, "Serif", "", {}, "No family can set Georgian.");
        row("a search that matches nothing says nothing", {u"pl"_qs}, "", "no such family", {}, "");
        row("none chosen", {}, "", "",
            {u"Roboto"_qs, u"Roboto Slab"_qs, u"Lato"_qs, u"Merriweather"_qs, u"Noto Serif JP"_qs, u"Greek Too"_qs,
             u"Georgian"_qs},
            "");
    }

    void languagesKeepTheFamiliesThatCanSetThemAll()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, category);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        QFETCH(QString, noFamilyCanSet);
        std::vector<FontInfo> items = catalogue();
        items.push_back(family("Greek Too", "Sans Serif", {u"latin"_qs, u"latin-ext"_qs, u"greek"_qs, u"vietnamese"_qs},
                               {u"A"_qs}));
        items.push_back(family("Georgian", "Sans Serif", {u"georgian"_qs}, {u"A"_qs}));
        CharacterMaps maps;
        LanguageSupport support(maps);
        FamilyFilterModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCatalogue(items);
        model.setLanguageSupport(&support);
        model.setCategory(category);
        model.setFilterText(search);
        std::vector<const Language *> chosen;
        for (const QString &code : std::as_const(languages))
            chosen.push_back(LanguageTable::shipped().find(code));
        QSignalSpy messages(&model, &FamilyFilterModel::noFamilyCanSetChanged);
        support.setLanguages(chosen);
        QCOMPARE(names(model), shown);
        QCOMPARE(model.noFamilyCanSet(), noFamilyCanSet);
        QCOMPARE(messages.size(), noFamilyCanSet.isEmpty() ? 0 : 1);

        // Cleared, every family that passes the other filters is back, and the message goes.
        support.setLanguages({});
        QCOMPARE(model.noFamilyCanSet(), QString());
        QVERIFY(model.rowCount() >= shown.size());
    }

    // "Has feature" keeps every family until a file of it read says it lacks the feature, and
    // says how many of those listed are still unchecked.
    void featureFilterDropsAFamilyOnceItsFileLacksIt()
    {
        FileFeatures files;
        FamilyFilterModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCatalogue(catalogue());
        model.setFileFeatures(&files);
        QCOMPARE(model.featureCount(), QString());
        model.setFeatureFilter(u"tnum"_qs);
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.featureCount(), u"5 families, 5 not checked yet");

        QSignalSpy learned(&files, &FileFeatures::learned);
        files.learn(u"lato.ttf"_qs, u"Lato"_qs, montserratRegular()); // has tabular figures
        files.learn(u"roboto.ttf"_qs, u"Roboto"_qs, acmeRegular());   // has none
        QTRY_COMPARE(learned.count(), 2);
        QCOMPARE(names(model), QStringList({"Roboto Slab", "Lato", "Merriweather", "Noto Serif JP"}));
        QCOMPARE(model.featureCount(), u"4 families, 3 not checked yet");

        // Stylistic sets, of which the file of Lato has one; any feature keeps every family.
        model.setFeatureFilter(u"ss"_qs);
        QCOMPARE(model.rowCount(), 4);
        model.setFeatureFilter(u"zero"_qs);
        QCOMPARE(names(model), QStringList({"Roboto Slab", "Merriweather", "Noto Serif JP"}));
        QCOMPARE(model.featureCount(), u"3 families, 3 not checked yet");
        model.setFeatureFilter(QString());
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.featureCount(), QString());
    }

    void countsCarryACommaBetweenThousands()
    {
        QCOMPARE(formatCount(0), u"0");
        QCOMPARE(formatCount(124), u"124");
        QCOMPARE(formatCount(1700), u"1,700");
        QCOMPARE(formatCount(1234567), u"1,234,567");
    }
};

LETTERWELL_TEST_MAIN(FamilyFilterTest)
#include "family_filter_test.moc"
