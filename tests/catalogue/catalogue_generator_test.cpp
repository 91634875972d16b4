// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue generator run on a small source tree: it marks the families the Flutter
// google_fonts package lacks, ships the languages in the table the program reads, and it writes
// nothing when the package's list and the catalogue disagree on a method name, so copied code
// lines keep compiling.

#include "catalogue/font_info.h"
#include "catalogue/language_table.h"
#include "catalogue/script_ranges.h"
#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString packageList = QStringLiteral("flutter-google-fonts-1.0.0.tsv");

struct Run {
    int exitCode = -1;
    QString output;
    QString errors;
};

} // namespace

class CatalogueGeneratorTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_tree;

    QString treePath(const QString &relative) const { return QDir(m_tree.path()).filePath(relative); }
    QString factsPath(const QString &file) const { return treePath(QStringLiteral("data/catalogue/") + file); }

    Run generate() const
    {
        QProcess process;
        process.start(QStringLiteral(CATALOGUE_GENERATOR), {m_tree.path()});
        Run run;
        if (!process.waitForFinished(60000))
            return run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.output = QString::fromUtf8(process.readAllStandardOutput());
        run.errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private slots:
    // A source tree of four families, two of which the package lacks, in a fresh folder.
    void init()
    {
        QVERIFY(m_tree.isValid());
        QVERIFY(QDir(m_tree.path()).removeRecursively() && QDir().mkpath(m_tree.path()));
        for (const char *folder : {"data/catalogue", "assets", "app/core/catalogue"})
            QVERIFY(QDir().mkpath(treePath(QLatin1String(folder))));
        const QDir fixture(sourcePath(QStringLiteral("tests/fixtures/catalogue_generator")));
        for (const QString &file : fixture.entryList(QDir::Files))
            QVERIFY(QFile::copy(fixture.filePath(file), factsPath(file)));
    }

    void marksTheFamiliesThePackageLacks()
    {
        const Run run = generate();
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QVERIFY2(run.output.contains(QStringLiteral("4 families (2 not in google_fonts 1.0.0)")),
                 qPrintable(run.output));
        // A lacking family without a known release is worth a word to whoever refreshes the facts.
        QVERIFY2(run.errors.contains(QStringLiteral("Saira Condensed")), qPrintable(run.errors));

        QFile file(treePath(QStringLiteral("assets/fontlist.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto list = FontList::fromRawJson(file.readAll());
        QVERIFY(list && list->items && list->items->size() == 4);
        QHash<QString, std::pair<bool, QString>> flags;
        for (const FontInfo &info : *list->items)
            flags.insert(info.name, {info.inFlutterPackage, info.flutterPackageRemovedIn});
        QCOMPARE(flags.value(QStringLiteral("Open Sans")), std::pair(true, QString()));
        QCOMPARE(flags.value(QStringLiteral("PT Sans")), std::pair(true, QString()));
        QCOMPARE(flags.value(QStringLiteral("Roboto Condensed")), std::pair(false, QStringLiteral("7.0.0")));
        QCOMPARE(flags.value(QStringLiteral("Saira Condensed")), std::pair(false, QString()));

        // Scripts beyond the vocabulary are kept apart from the coverage, dates carried over, and
        // the ranges of every script the families cover shipped beside them.
        const FontInfo &openSans = list->items->at(0);
        QCOMPARE(openSans.coverage, QStringList{u"latin"_qs});
        QCOMPARE(openSans.subsets, (QStringList{u"latin"_qs, u"braille"_qs}));
        QCOMPARE(openSans.lastModified, QString());
        QCOMPARE(list->items->at(1).subsets, std::nullopt);
        QCOMPARE(list->items->at(1).lastModified, u"2025-09-08"_qs);
        QFile rangesFile(treePath(QStringLiteral("assets/scriptranges.txt")));
        QVERIFY(rangesFile.open(QIODevice::ReadOnly));
        const auto ranges = ScriptRanges::fromText(rangesFile.readAll());
        QVERIFY(ranges);
        QCOMPARE(ranges->subsets().size(), 2);
        QVERIFY(ranges->cover({u"braille"_qs}, std::array{char32_t(0x2800)}));
    }

    // A variable family's axes come in the order screens list them, registered ones first and
    // without "ital"; a static family has none. Its files of subsets with known ranges make its
    // line of the variable manifest, with the cut the service serves without a range (it holds every
    // character), and the registry's names are carried in sentence case.
    void carriesTheAxesAndFilesOfVariableFamilies()
    {
        const Run run = generate();
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QVERIFY2(run.output.contains(QStringLiteral("1 variable")), qPrintable(run.output));
        QFile file(treePath(QStringLiteral("assets/fontlist.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto list = FontList::fromRawJson(file.readAll());
        QVERIFY(list && list->items && list->items->size() == 4);
        const QList<FontAxis> expected = {{u"wght"_qs, 300, 800, 400, 1},
                                          {u"opsz"_qs, 8, 62.5, 14, 0.1},
                                          {u"XOPQ"_qs, 27, 175, 96, 1}};
        QCOMPARE(list->items->at(0).axes, expected);
        QCOMPARE(list->items->at(1).axes, std::nullopt);

        QFile variableFiles(treePath(QStringLiteral("assets/variablefiles.txt")));
        QVERIFY(variableFiles.open(QIODevice::ReadOnly));
        QCOMPARE(
            variableFiles.readAll(),
            "Open Sans\tfallback=/s/opensans/v44/open-sans-fallback.woff2\tlatin=/s/opensans/v44/open-sans-latin.woff2"
            "\titalic:latin=/s/opensans/v44/open-sans-italic-latin.woff2\n"_qba);

        QFile registry(treePath(QStringLiteral("app/core/catalogue/axis_registry_table.cpp")));
        QVERIFY(registry.open(QIODevice::ReadOnly));
        const QByteArray source = registry.readAll();
        for (const char *entry : {R"({QStringLiteral("opsz"), QStringLiteral("Optical size"),)",
                                  R"({QStringLiteral("CRSV"), QStringLiteral("Cursive"),)",
                                  R"(QStringLiteral("Control the substitution of cursive forms.")})"})
            QVERIFY2(source.contains(entry), entry);
    }

    // CLDR's escapes are read, a language without an English name goes by its autonym, and one
    // with no name at all is left out, saying so.
    void shipsTheLanguages()
    {
        const Run run = generate();
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QVERIFY2(run.output.contains(QStringLiteral("languages without a name, left out: mhn")),
                 qPrintable(run.output));
        QFile file(treePath(QStringLiteral("assets/languages.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto table = LanguageTable::fromText(file.readAll());
        QVERIFY(table);
        QCOMPARE(table->languages().size(), 3u);
        const Language *polish = table->find(u"pl"_qs);
        QVERIFY(polish);
        QCOMPARE(polish->name, u"Polish"_qs);
        QCOMPARE(polish->autonym, u"polski"_qs);
        QCOMPARE(polish->exemplars, u"a ą b ł ż"_qs);
        QVERIFY(polish->sample.startsWith(u"Wszyscy ludzie"_qs));
        QVERIFY(!polish->rightToLeft);
        QCOMPARE(table->find(u"pms"_qs)->exemplars, u"a n- s-c"_qs);
        QVERIFY(table->find(u"pms"_qs)->sample.isEmpty());
        QCOMPARE(table->find(u"apc"_qs)->name, u"العامية"_qs);
        QVERIFY(table->find(u"apc"_qs)->rightToLeft);
        QVERIFY(!table->find(u"mhn"_qs));
    }

    void stopsWithoutWriting_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // null: the file is removed
        QTest::addColumn<QString>("reason");
        QTest::newRow("method name differs")
            << packageList << "Open Sans\topenSans\nPT Sans\tpTSans\n"_qba
            << QStringLiteral("method names differ from the Flutter google_fonts package 1.0.0:\n"
                              "  PT Sans: ptSans here, pTSans in the package\n");
        QTest::newRow("line without a method") << packageList << "Open Sans\topenSans\nPT Sans\n"_qba
                                               << QStringLiteral("expected a family and a value separated by a tab");
        QTest::newRow("family listed twice")
            << packageList << "PT Sans\tptSans\nPT Sans\tptSans\n"_qba << QStringLiteral("family listed twice");
        QTest::newRow("no package list") << packageList << QByteArray() << QStringLiteral("found none");
        QTest::newRow("two package lists") << QStringLiteral("flutter-google-fonts-1.1.0.tsv") << "Abel\tabel\n"_qba
                                           << QStringLiteral("found flutter-google-fonts-1.0.0.tsv, "
                                                             "flutter-google-fonts-1.1.0.tsv");
        QTest::newRow("script subset without ranges")
            << QStringLiteral("subset-unicode-ranges.json") << R"({"ranges":{"braille":"U+2800-28FF"}})"_qba
            << QStringLiteral("no Unicode ranges for the script subset latin");
        QTest::newRow("ranges the program cannot read")
            << QStringLiteral("subset-unicode-ranges.json")
            << R"({"ranges":{"latin":"U+0041-0020","braille":"U+2800-28FF"}})"_qba
            << QStringLiteral("Unicode ranges the program cannot read");
        QTest::newRow("no variable facts")
            << QStringLiteral("google-fonts-variable.json") << QByteArray() << QStringLiteral("cannot read");
        QTest::newRow("variable file off the server")
            << QStringLiteral("google-fonts-variable.json")
            << R"({"axisRegistry":[],"families":[{"name":"Open Sans","axes":{},
                   "files":{"normal":{"latin":"https://example.org/open-sans.woff2"}}}]})"_qba
            << QStringLiteral("variable file unfit for the manifest: Open Sans latin");
        QTest::newRow("exemplar with a space")
            << QStringLiteral("languages.json")
            << R"({"languages":[{"code":"pl","name":"Polish","exemplars":["a b"]}]})"_qba
            << QStringLiteral("the language pl has exemplars the table cannot hold: \"a b\"");
        QTest::newRow("no languages") << QStringLiteral("languages.json") << R"({"languages":{}})"_qba
                                      << QStringLiteral("no \"languages\" array");
        QTest::newRow("no removals list")
            << QStringLiteral("flutter-google-fonts-removals.tsv") << QByteArray() << QStringLiteral("cannot read");
    }

    void stopsWithoutWriting()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QFile source(factsPath(file));
        if (content.isNull()) {
            QVERIFY(source.remove());
        } else {
            QVERIFY(source.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(source.write(content), content.size());
            source.close();
        }

        const Run run = generate();
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(reason), qPrintable(run.errors));
        for (const char *output :
             {"assets/fontlist.json", "assets/fontfiles.txt", "assets/scriptranges.txt", "assets/variablefiles.txt",
              "assets/languages.txt", "app/core/catalogue/generated.cpp", "app/core/catalogue/axis_registry_table.cpp"})
            QVERIFY2(!QFile::exists(treePath(QLatin1String(output))), output);
    }
};

LETTERWELL_TEST_MAIN(CatalogueGeneratorTest)
#include "catalogue_generator_test.moc"
