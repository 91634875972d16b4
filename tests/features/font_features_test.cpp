// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The switchable features of real font files (Montserrat, with figures, fractions, capitals and a
// named stylistic set; Acme, without any), their words, the sheet's summary, and what the program
// remembers of the files it read.

#include "features/feature_vocabulary.h"
#include "features/file_features.h"
#include "features/font_features.h"
#include "font_fixtures.h"
#include "test_environment.h"

#include <QSignalSpy>

namespace {

QStringList tags(const QList<FontFeature> &features)
{
    QStringList list;
    for (const FontFeature &feature : features)
        list.append(feature.tag);
    return list;
}

FontFeature feature(const char *tag)
{
    const QString name = QString::fromLatin1(tag);
    const FeatureWords words = switchableFeature(name).value();
    return {name, words.words, words.sample, words.order};
}

} // namespace

class FontFeaturesTest : public QObject {
    Q_OBJECT

private slots:
    // Only what a user switches, in the list's order: the shaper's own (kern, liga, ccmp, locl),
    // the helpers of fractions (numr, dnom) and aalt stay out.
    void aFilesSwitchableFeaturesInOrder()
    {
        const std::optional<QList<FontFeature>> features = readFontFeatures(montserratRegular());
        QVERIFY(features);
        QCOMPARE(tags(*features),
                 QStringList({"tnum", "pnum", "lnum", "onum", "frac", "sups", "subs", "sinf", "ordn", "smcp", "c2sc",
                              "case", "dlig", "ss01"}));
        QCOMPARE(features->first().label(), u"Tabular figures (tnum)");
        QCOMPARE(features->first().sample, FeatureSample::Figures);
        QCOMPARE(features->at(4).sample, FeatureSample::Fractions);
        // The set takes the name the file gives it.
        QCOMPARE(features->last().label(), u"Stylistic set 1: Alternate (ss01)");

        QCOMPARE(readFontFeatures(acmeRegular()), QList<FontFeature>());
        QCOMPARE(readFontFeatures(QByteArray("not a font at all")), std::nullopt);
        QCOMPARE(readFontFeatures(montserratRegular().left(200)), std::nullopt);
    }

    void numberedSetsAndVariants_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("words");
        QTest::newRow("ss01") << "ss01"
                              << "Stylistic set 1";
        QTest::newRow("ss20") << "ss20"
                              << "Stylistic set 20";
        QTest::newRow("cv99") << "cv99"
                              << "Character variant 99";
        QTest::newRow("ss21 is not registered") << "ss21"
                                                << "";
        QTest::newRow("ss00") << "ss00"
                              << "";
        QTest::newRow("cv1x") << "cv1x"
                              << "";
        QTest::newRow("kern, the shaper's") << "kern"
                                            << "";
        QTest::newRow("numr, frac's") << "numr"
                                      << "";
    }
    void numberedSetsAndVariants()
    {
        QFETCH(QString, tag);
        QFETCH(QString, words);
        const std::optional<FeatureWords> found = switchableFeature(tag);
        QCOMPARE(found ? found->words : QString(), words);
    }

    void sheetSummary_data()
    {
        QTest::addColumn<QList<FontFeature>>("features");
        QTest::addColumn<QString>("summary");
        QTest::newRow("none") << QList<FontFeature>() << "";
        QTest::newRow("named ones") << QList<FontFeature>{feature("tnum"), feature("smcp")}
                                    << "Tabular figures, Small caps";
        QTest::newRow("sets counted") << QList<FontFeature>{feature("tnum"), feature("smcp"), feature("ss01"),
                                                            feature("ss02"), feature("ss03"), feature("ss04")}
                                      << "Tabular figures, Small caps, 4 stylistic sets";
        QTest::newRow("one of each") << QList<FontFeature>{feature("ss07"), feature("cv02")}
                                     << "1 stylistic set, 1 character variant";
    }
    void sheetSummary()
    {
        QFETCH(QList<FontFeature>, features);
        QFETCH(QString, summary);
        QCOMPARE(featureSummary(features), summary);
    }

    // Each file is read once, off the GUI thread; what one read file lacks, its family lacks. A
    // file that is no font proves nothing.
    void filesAreReadOnceAndJudgeTheirFamily()
    {
        FileFeatures files;
        QSignalSpy learned(&files, &FileFeatures::learned);
        files.learn(u"m"_qs, u"Montserrat"_qs, montserratRegular());
        files.learn(u"m"_qs, u"Montserrat"_qs, montserratRegular());
        QVERIFY(files.isLearning(u"m"_qs));
        QVERIFY(learned.wait());
        QCOMPARE(learned.count(), 1);
        QCOMPARE(learned.first().first().toString(), u"Montserrat");
        QCOMPARE(tags(files.features(u"m"_qs).value()).first(), u"tnum");
        QVERIFY(files.knowsFamily(u"Montserrat"_qs));
        QVERIFY(!files.provesLacking(u"Montserrat"_qs, u"tnum"_qs));
        QVERIFY(!files.provesLacking(u"Montserrat"_qs, u"ss"_qs));
        QVERIFY(files.provesLacking(u"Montserrat"_qs, u"zero"_qs));

        files.learn(u"a"_qs, u"Acme"_qs, acmeRegular());
        files.learn(u"x"_qs, u"Broken"_qs, QByteArray("garbage"));
        QTRY_COMPARE(learned.count(), 3);
        QVERIFY(files.provesLacking(u"Acme"_qs, u"frac"_qs));
        QVERIFY(!files.knowsFamily(u"Broken"_qs));
        QVERIFY(!files.provesLacking(u"Broken"_qs, u"frac"_qs));
        QVERIFY(!files.knowsFamily(u"Lato"_qs));
        QCOMPARE(files.features(u"unknown"_qs), std::nullopt);
    }
};

LETTERWELL_TEST_MAIN(FontFeaturesTest)
#include "font_features_test.moc"
