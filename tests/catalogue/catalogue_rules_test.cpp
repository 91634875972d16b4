// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in vocabularies, the style and licence rules, and the family-to-method-name rule.

#include "catalogue/catalogue_style_rules.h"
#include "catalogue/catalogue_vocabularies.h"
#include "catalogue/designer_set.h"
#include "catalogue/font_info.h"
#include "catalogue/font_info_ext.h"
#include "catalogue/generated.h"
#include "catalogue/method_name.h"
#include "test_environment.h"

#include <QtTest>

using OptionalList = std::optional<QStringList>;
using OptionalText = std::optional<QString>;
// Checks the built-in font vocabularies and the rules that turn catalogue facts into variant
// choices, weights, licence wording and method names. The vocabulary checks compare fixed lists
// directly. The rule checks are data-driven: Qt Test runs a slot such as bestVariants once for
// each row that bestVariants_data added, and QFETCH reads the columns back by name, so column
// names and types must match on both sides. The optional aliases are registered as metatypes so
// that they can serve as column types.
Q_DECLARE_METATYPE(OptionalList)
Q_DECLARE_METATYPE(OptionalText)

class CatalogueRulesTest : public QObject {
    Q_OBJECT

private slots:
    void vocabulariesHaveTheirSizeAndOrder()
    {
        QCOMPARE(categoryList(),
                 QStringList({u"Sans Serif"_qs, u"Display"_qs, u"Serif"_qs, u"Handwriting"_qs, u"Monospace"_qs}));
        QCOMPARE(coverageList().size(), 43);
        QCOMPARE(coverageList().first(), u"latin"_qs);
        QCOMPARE(coverageList().indexOf(u"chinese-simplified"_qs), 21);
        QCOMPARE(coverageList().last(), u"yi"_qs);
        // Only the first letter is raised; the part after the hyphen stays in lower case, and a
        // null key gives an empty title.
        QCOMPARE(coverageTitle(u"latin-ext"_qs), u"Latin-ext"_qs);
        QCOMPARE(coverageTitle(u"chinese-hongkong"_qs), u"Chinese-hongkong"_qs);
        QCOMPARE(coverageTitle(QString()), QString());
        QCOMPARE(variantsList().size(), 18);
        QCOMPARE(variantsList().mid(0, 7),
                 QStringList({u"regular"_qs, u"700"_qs, u"500"_qs, u"600"_qs, u"300"_qs, u"800"_qs, u"italic"_qs}));
        QCOMPARE(variantsList().last(), u"100italic"_qs);
        // A set drops repeats, so equal sizes prove that a list has no duplicates: 18 variants
        // with one repeated would give a set of 17. The loop holds pointers to the returned lists,
        // so it relies on these functions returning references to lists that outlive the call.
        for (const QStringList *list : {&categoryList(), &coverageList(), &variantsList(), &designerList()})
            QCOMPARE(QSet<QString>(list->cbegin(), list->cend()).size(), list->size());
    }

    void designerListHoldsTheNamedEntries()
    {
        QCOMPARE(designerList().size(), 208);
        QCOMPARE(designerList().first(), u"Google"_qs);
        // "NaN" is matched as ordinary text like the other names. The lookup is exact, so the
        // lower-case spelling and the null name below are not found.
        for (const QString &name : {u"Google"_qs, u"Multiple Designers"_qs, u"NaN"_qs})
            QVERIFY2(isInDesignerList(name), qPrintable(name));
        QVERIFY(!isInDesignerList(u"google"_qs));
        QVERIFY(!isInDesignerList(QString()));
    }

    void bestVariants_data()
    {
        QTest::addColumn<OptionalList>("variants");
        QTest::addColumn<QStringList>("best");
        // Variants that are absent yield a stock answer, whereas a list that is present but empty,
        // as in the last row, yields nothing.
        QTest::newRow("no variants") << OptionalList() << QStringList{"regular", "700", "italic"};
        // The result follows the preference order and not the input order. Here 700italic comes
        // first in the input but ranks fourth, so the limit of three drops it.
        QTest::newRow("preference order, three at most")
            << OptionalList({"700italic", "italic", "700", "regular"}) << QStringList{"regular", "700", "italic"};
        QTest::newRow("fewer than three") << OptionalList({"300italic", "300"}) << QStringList{"300", "300italic"};
        // Keys are matched exactly, and a list without a known key does not fall back to the stock
        // answer.
        QTest::newRow("only unknown keys") << OptionalList({"400", "Regular", "950"}) << QStringList{};
        QTest::newRow("empty") << OptionalList(QStringList{}) << QStringList{};
    }

    void bestVariants()
    {
        QFETCH(OptionalList, variants);
        QFETCH(QStringList, best);
        FontInfo info;
        info.variants = variants;
        QCOMPARE(getBestVariants(info), best);
    }

    void variantWeights_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("weight");
        QTest::addColumn<OptionalText>("weightText");
        // The two functions differ for keys without digits: the number falls back to 400, while
        // the text stays absent. The key "400" gives both, so only the text tells a stated 400
        // from a fallback.
        QTest::newRow("regular") << u"regular"_qs << 400 << OptionalText();
        QTest::newRow("italic") << u"italic"_qs << 400 << OptionalText();
        QTest::newRow("100") << u"100"_qs << 100 << OptionalText(u"FontWeight.w100"_qs);
        QTest::newRow("400") << u"400"_qs << 400 << OptionalText(u"FontWeight.w400"_qs);
        QTest::newRow("700italic") << u"700italic"_qs << 700 << OptionalText(u"FontWeight.w700"_qs);
        QTest::newRow("900") << u"900"_qs << 900 << OptionalText(u"FontWeight.w900"_qs);
        // Neither 950 nor the 0 and 1000 below count as weights, so they are treated like text
        // that is not a number.
        QTest::newRow("950") << u"950"_qs << 400 << OptionalText();
        QTest::newRow("0") << u"0"_qs << 400 << OptionalText();
        QTest::newRow("1000") << u"1000"_qs << 400 << OptionalText();
        QTest::newRow("not a number") << u"bold"_qs << 400 << OptionalText();
        QTest::newRow("empty") << QString() << 400 << OptionalText();
        // Every "italic" is taken out, not just a trailing one, which leaves "700". The word
        // "regular" and the capitalised "Italic" in the next rows are not removed, so what remains
        // is no number and 400 results.
        QTest::newRow("italic twice") << u"italic700italic"_qs << 700 << OptionalText(u"FontWeight.w700"_qs);
        QTest::newRow("regular with a weight") << u"700regular"_qs << 400 << OptionalText();
        QTest::newRow("capital italic") << u"700Italic"_qs << 400 << OptionalText();
    }

    void variantWeights()
    {
        QFETCH(QString, key);
        QFETCH(int, weight);
        QFETCH(OptionalText, weightText);
        QCOMPARE(getVariantFontWeight(key), weight);
        QCOMPARE(getVariantFontWeightString(key), weightText);
    }

    void licenseNames_data()
    {
        QTest::addColumn<QString>("license");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ofl") << u"ofl"_qs << u"Open Font License"_qs;
        QTest::newRow("apache2") << u"apache2"_qs << u"Apache 2"_qs;
        QTest::newRow("ufl") << u"ufl"_qs << u"Ubuntu Font License"_qs;
        // A null licence stands for a missing fact and is shown as "Unknown". Identifiers are
        // matched with their case, and one that is not recognised is passed through unchanged.
        QTest::newRow("absent") << QString() << u"Unknown"_qs;
        QTest::newRow("capitals") << u"OFL"_qs << u"OFL"_qs;
        QTest::newRow("other") << u"cc-by"_qs << u"cc-by"_qs;
        QTest::newRow("empty") << u""_qs << u""_qs;
    }

    void licenseNames()
    {
        QFETCH(QString, license);
        QFETCH(QString, shown);
        FontInfo info;
        info.license = license;
        QCOMPARE(licenseString(info), shown);
    }

    void methodNames_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("method");
        QTest::newRow("one word") << u"Roboto"_qs << u"roboto"_qs;
        QTest::newRow("two words") << u"Open Sans"_qs << u"openSans"_qs;
        // A word wholly in capitals is treated as a plain word: "PT" becomes "pt" at the start,
        // and the later "JP" becomes "Jp".
        QTest::newRow("capitals first") << u"PT Sans"_qs << u"ptSans"_qs;
        QTest::newRow("three words") << u"IBM Plex Sans"_qs << u"ibmPlexSans"_qs;
        QTest::newRow("capitals last") << u"Noto Sans JP"_qs << u"notoSansJp"_qs;
        QTest::newRow("digit words") << u"M PLUS 1p"_qs << u"mPlus1p"_qs;
        QTest::newRow("digit only word") << u"Baloo 2"_qs << u"baloo2"_qs;
        // In a mixed-case word only the first letter changes, so the inner capitals of "ABeeZee"
        // and "McSans" survive.
        QTest::newRow("mixed case kept") << u"ABeeZee"_qs << u"aBeeZee"_qs;
        QTest::newRow("mixed case later") << u"Open McSans"_qs << u"openMcSans"_qs;
        QTest::newRow("non-ASCII") << u"ÉCOLE Été"_qs << u"écoleÉté"_qs;
        // Empty words between or around spaces add nothing, so differently spaced spellings of one
        // family share a method name.
        QTest::newRow("double space") << u"Open  Sans"_qs << u"openSans"_qs;
        QTest::newRow("outer spaces") << u" Open Sans "_qs << u"openSans"_qs;
        QTest::newRow("empty") << QString() << QString();
    }

    void methodNames()
    {
        QFETCH(QString, family);
        QFETCH(QString, method);
        QCOMPARE(familyToMethodName(family), method);
    }
};

LETTERWELL_TEST_MAIN(CatalogueRulesTest)
#include "catalogue_rules_test.moc"
