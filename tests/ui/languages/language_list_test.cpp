// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/language_table.h"
#include "languages/chosen_languages.h"
#include "languages/language_list_model.h"
#include "platform/preferences_store.h"
#include "state/settings.h"
#include "test_environment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

// The list of the choice of languages, without a window: searched by either name or the code,
// the names that start with the search first, and the rows' chosen marks following the choice.
namespace {

// Shares one parsed table among the tests. It is static because the models and ChosenLanguages
// take it by reference, so it has to outlive them.
const LanguageTable &table()
{
    // The columns are code, English name, own name, direction, characters and sample, and a column
    // may be empty. The Turkish own name is split into two literals because an "e" right after
    // \xa7 would be read as another digit of the escape.
    static const LanguageTable languages = *LanguageTable::fromText(
        "pl\tPolish\tpolski\tltr\ta \xc4\x85\tWszyscy ludzie.\n"
        "el\tGreek\t\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac\t\t\xce\xb1\t\n"
        "tr\tTurkish\tT\xc3\xbcrk\xc3\xa7"
        "e\t\ta\t\n"
        "tk\tTurkmen\tt\xc3\xbcrkmen dili\t\ta\t\n"
        "ca\tCatalan\tcatal\xc3\xa0\t\ta\t\n"
        "ta\tTamil\t\t\ta\t\n"
        "tg\tTajik\t\t\ta\t\n"
        "it\tItalian\titaliano\t\ta\t\n"
        "tzm\tCentral Atlas Tamazight\tTamazi\xc9\xa3t\t\ta\t\n"_qba);
    return languages;
}

// Reads the names in row order, so comparing the result checks the order of the rows as well as
// which ones are there.
QStringList shown(const LanguageListModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.data(model.index(row, 0), LanguageRows::NameRole).toString());
    return names;
}

} // namespace

class LanguageListTest : public QObject {
    Q_OBJECT

private slots:
    void search_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        // An empty search keeps every language, sorted by English name, although the table itself
        // starts with Polish and Greek.
        QTest::newRow("all, by name") << QString() << QStringList{u"Catalan"_qs, u"Central Atlas Tamazight"_qs,
                                                                  u"Greek"_qs,   u"Italian"_qs,
                                                                  u"Polish"_qs,  u"Tajik"_qs,
                                                                  u"Tamil"_qs,   u"Turkish"_qs,
                                                                  u"Turkmen"_qs};
        QTest::newRow("English name") << u"pol"_qs << QStringList{u"Polish"_qs};
        QTest::newRow("own name") << u"ελλ"_qs << QStringList{u"Greek"_qs};
        QTest::newRow("any case, trimmed") << u"  TURK "_qs << QStringList{u"Turkish"_qs, u"Turkmen"_qs};
        QTest::newRow("own name's start first") << u"türk"_qs << QStringList{u"Turkish"_qs, u"Turkmen"_qs};
        // Tajik and Tamil start with "ta" in English, and Tamazight in its own name. Catalan and
        // Italian only contain it, so they come last.
        QTest::newRow("English name's start, then own name's")
            << u"ta"_qs
            << QStringList{u"Tajik"_qs, u"Tamil"_qs, u"Central Atlas Tamazight"_qs, u"Catalan"_qs, u"Italian"_qs};
        // No name in the table contains "tk", so this row can be found by its code alone.
        QTest::newRow("code") << u"tk"_qs << QStringList{u"Turkmen"_qs};
        QTest::newRow("nothing") << u"xyz"_qs << QStringList();
    }

    void search()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        LanguageListModel model(table());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Filtering by "t" first drops Greek and Polish, so the empty search has to bring rows
        // back instead of meeting a model that was never filtered.
        model.setFilterText(u"t"_qs);
        model.setFilterText(search);
        // The fetched variable hides the helper of the same name, hence the leading colons.
        QCOMPARE(::shown(model), shown);
    }

    // A row toggles its language, and every row's mark follows the choice, wherever it changes.
    void rowsFollowTheChoice()
    {
        QTemporaryDir folder;
        PreferencesStore store(folder.filePath(u"preferences.json"_qs));
        bool opened = false;
        // The store reports through a callback, with an empty error for success, so the test waits
        // for it before building the settings on top.
        store.open([&](const QString &error) { opened = error.isEmpty(); });
        QVERIFY(QTest::qWaitFor([&] { return opened; }));
        Settings settings(store);
        ChosenLanguages chosen(settings, [] { return std::cref(table()); });
        LanguageListModel model(table());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setChosen(&chosen);
        // Leaves Turkish as row 0 and Turkmen as row 1. The spy comes after this, so it records
        // nothing of the filtering.
        model.setFilterText(u"turk"_qs);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The row is counted in the filtered list: 1 is Turkmen here, while in the full list it
        // would be Central Atlas Tamazight.
        model.toggle(1);
        QCOMPARE(chosen.codes(), QStringList{u"tk"_qs});
        QVERIFY(model.data(model.index(1, 0), LanguageRows::ChosenRole).toBool());
        QVERIFY(!model.data(model.index(0, 0), LanguageRows::ChosenRole).toBool());
        QVERIFY(!changed.isEmpty());
        // Changes the choice behind the model's back, so the mark can go only if the model reads
        // or follows the shared choice.
        chosen.clear();
        QVERIFY(!model.data(model.index(1, 0), LanguageRows::ChosenRole).toBool());
        model.toggle(5); // no such row
        QCOMPARE(chosen.count(), 0);
    }
};

LETTERWELL_TEST_MAIN(LanguageListTest)
#include "language_list_test.moc"
