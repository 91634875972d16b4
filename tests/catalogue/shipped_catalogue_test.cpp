// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The committed catalogue files: what the screens rely on holds for every family, the generated
// parts agree with each other and with the source facts, and the languages are shipped.

#include "catalogue_answers.h"

#include "catalogue/axis_registry.h"
#include "catalogue/catalogue_vocabularies.h"
#include "catalogue/font_info.h"
#include "catalogue/generated.h"
#include "catalogue/language_table.h"
#include "catalogue/method_name.h"
#include "test_environment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Lists the partners of a family in the order of the curated file, whichever side of a pair the
// family is on. The file is read from the source tree on each call, not from the program's
// resources.
QStringList curatedPartners(const QString &family)
{
    QFile file(sourcePath(u"data/catalogue/curated-pairs.json"_qs));
    // QVERIFY returns without a value and cannot be used in a function that returns a list, so an
    // unreadable file ends the run through qFatal.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the curated pairs");
    QStringList partners;
    for (const QJsonValue &pair : QJsonDocument::fromJson(file.readAll()).array()) {
        const QString heading = pair[u"heading"].toString();
        const QString body = pair[u"body"].toString();
        // With heading Inter and body Lora, asking for Inter gives Lora and asking for Lora gives
        // Inter; a pair without the family gives an empty text, which is skipped below.
        const QString partner = heading == family ? body : body == family ? heading : QString();
        // A family paired with itself is no partner, and the same two families listed both ways
        // round count once, at their first place.
        if (!partner.isEmpty() && partner != family && !partners.contains(partner))
            partners.append(partner);
    }
    return partners;
}

// An empty list passes, since there is nothing in it to object to; a caller that needs at least
// one entry has to check that itself.
bool isSubsetOf(const QStringList &texts, const QStringList &vocabulary)
{
    return std::all_of(texts.cbegin(), texts.cend(), [&](const QString &text) { return vocabulary.contains(text); });
}

} // namespace

// Checks the real data against fixed facts and against itself. initTestCase loads the catalogue
// once, and the tests then read it through m_items and m_byName without changing it, so they can
// run in any order. Some numbers are exact and others are lower bounds; an exact one has to be
// changed together with the data.
class ShippedCatalogueTest : public QObject {
    Q_OBJECT

    Catalogue m_catalogue;
    // Neither this pointer nor those in m_byName own anything: they point into the list that
    // m_catalogue keeps, so they are good only while it lives.
    const std::vector<FontInfo> *m_items = nullptr;
    QHash<QString, const FontInfo *> m_byName;

private slots:
    // Qt Test calls this before the other slots and skips them all if it fails, so they may use
    // m_items without checking it for null.
    void initTestCase()
    {
        const auto items = awaitFontList(m_catalogue);
        QVERIFY(items && *items);
        m_items = *items;
        for (const FontInfo &info : *m_items)
            m_byName.insert(info.name, &info);
    }

    void everyFamilyHasWhatTheScreensRelyOn()
    {
        QFile file(u":/assets/fontlist.json"_qs);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Parsing the file directly gives every family in it, while m_items has only those the
        // catalogue kept; equal sizes mean that none was incomplete.
        const auto raw = FontList::fromRawJson(file.readAll());
        QVERIFY(raw && raw->items);
        // Nothing was left out at load time.
        QCOMPARE(raw->items->size(), m_items->size());
        QVERIFY(m_items->size() > 1800);

        QSet<QString> methods;
        for (const FontInfo &info : *m_items) {
            // Passed as the message of each check, so that a failure names the family it happened
            // in.
            const QByteArray family = info.name.toUtf8();
            QVERIFY2(!info.name.isEmpty() && !info.url.isEmpty(), family);
            // Only presence is tested; a popularity of 0 would pass.
            QVERIFY2(info.popularity, family);
            QVERIFY2(categoryList().contains(info.category), family);
            QVERIFY2(info.coverage && isSubsetOf(*info.coverage, coverageList()), family);
            QVERIFY2(info.variants && isSubsetOf(*info.variants, variantsList()), family);
            QVERIFY2(info.designers && !info.designers->isEmpty(), family);
            // The stored method must be exactly what the program derives from the name, or a
            // lookup by a derived name would miss the family.
            QVERIFY2(info.method == familyToMethodName(info.name), family);
            // Tested before the insert, or each family would find itself. As the method follows
            // from the name, this also rules out two families of one name, of which m_byName would
            // keep only the later.
            QVERIFY2(!methods.contains(info.method), family);
            methods.insert(info.method);
        }
    }

    void pairingsNameOtherFamiliesCuratedFirst()
    {
        for (const FontInfo &info : *m_items) {
            const QByteArray family = info.name.toUtf8();
            // The list must be there and have at most five entries; an empty one is allowed.
            QVERIFY2(info.pairings && info.pairings->size() <= 5, family);
            QVERIFY2(!info.pairings->contains(info.name), family);
            // A set drops repeats, so equal sizes mean that no partner is named twice.
            QVERIFY2(QSet<QString>(info.pairings->cbegin(), info.pairings->cend()).size() == info.pairings->size(),
                     family);
            for (const QString &partner : *info.pairings)
                QVERIFY2(m_byName.contains(partner), qPrintable(info.name + u" → "_qs + partner));
        }
        QStringList curated = curatedPartners(u"Inter"_qs);
        // With no curated partners the comparison below would hold for any list, so there must be
        // at least two.
        QVERIFY(curated.size() >= 2);
        // Compares only as many pairings as there are curated partners; what follows them is left
        // open.
        QCOMPARE(m_byName[u"Inter"_qs]->pairings->mid(0, curated.size()), curated);
        // A curated partner missing from the catalogue is dropped.
        QVERIFY(curatedPartners(u"Clash Display"_qs).contains(u"Satoshi"_qs));
        QVERIFY(!m_byName.contains(u"Satoshi"_qs));
    }

    // The families the Flutter google_fonts package no longer has, each with the release that
    // removed it; the package offers every other family.
    void flutterPackageLacksFourteenFamilies()
    {
        const QString first = QStringLiteral("7.0.0");
        const QString second = QStringLiteral("8.0.0");
        const QHash<QString, QString> removed{
            {QStringLiteral("Asap Condensed"), first},
            {QStringLiteral("BioRhyme Expanded"), first},
            {QStringLiteral("Cabin Condensed"), first},
            {QStringLiteral("Encode Sans Condensed"), first},
            {QStringLiteral("Encode Sans Expanded"), first},
            {QStringLiteral("Encode Sans Semi Condensed"), first},
            {QStringLiteral("Encode Sans Semi Expanded"), first},
            {QStringLiteral("IBM Plex Sans Condensed"), first},
            {QStringLiteral("Roboto Condensed"), first},
            {QStringLiteral("Saira Condensed"), first},
            {QStringLiteral("Saira Extra Condensed"), first},
            {QStringLiteral("Saira Semi Condensed"), first},
            {QStringLiteral("Chiron GoRound TC"), second},
            {QStringLiteral("Chiron Sung HK"), second},
        };
        // Collected from the catalogue independently of the table above, so a family that is
        // missing and one that is extra both show up as a difference.
        QHash<QString, QString> lacking;
        for (const FontInfo &info : *m_items) {
            if (!info.inFlutterPackage)
                lacking.insert(info.name, info.flutterPackageRemovedIn);
        }
        QCOMPARE(lacking.size(), qsizetype(14));
        // Comparing the hashes checks names and releases together: the right family with the wrong
        // release fails as well.
        QCOMPARE(lacking, removed);
        const FontInfo *roboto = m_byName.value(QStringLiteral("Roboto"));
        // Roboto Condensed is on the list of removed families; Roboto itself must not be caught
        // along with it.
        QVERIFY(roboto && roboto->inFlutterPackage && roboto->flutterPackageRemovedIn.isNull());
    }

    // Most families first, ties by name; "Multiple Designers" carries no family in this catalogue
    // and is in the list all the same, last.
    void designerListRanksTheCatalogue()
    {
        QHash<QString, qsizetype> families;
        for (const FontInfo &info : *m_items) {
            // The set makes a designer who is named twice in one family count once for it.
            for (const QString &designer : QSet<QString>(info.designers->cbegin(), info.designers->cend()))
                ++families[designer];
        }
        const QStringList &list = designerList();
        QCOMPARE(list.last(), u"Multiple Designers"_qs);
        QCOMPARE(families.value(list.last()), 0);
        // Tuples compare from the left, so the negated count puts more families first, as -5 comes
        // before -3, and equal counts fall back to the name.
        const auto rank = [&](const QString &name) { return std::tuple(-families.value(name), name); };
        // The loop ends before the last entry, which has no families and stands outside the
        // ranking. The strict comparison also rules out a designer listed twice in a row.
        for (qsizetype i = 1; i < list.size() - 1; ++i)
            QVERIFY2(rank(list[i - 1]) < rank(list[i]), qPrintable(list[i]));
        // The second entry from the end is the last ranked designer. Nobody left off the list may
        // have more families than this one, though an equal number is allowed.
        const qsizetype fewest = families.value(list[list.size() - 2]);
        for (auto it = families.cbegin(); it != families.cend(); ++it) {
            if (!list.contains(it.key()))
                QVERIFY2(it.value() <= fewest, qPrintable(it.key()));
        }
    }

    // The manifest lists the families in catalogue order, each with a file for every style.
    // A variable family lists its axes, registered ones first, each named by the registry; a static
    // family has none. Every family with axes has variable files to draw them from, except one cut
    // only in numbered slices, whose ranges are unknown.
    void variableFamiliesHaveAxesAndFiles()
    {
        const FontInfo *flex = m_byName.value(u"Roboto Flex"_qs);
        QVERIFY(flex && flex->axes && flex->axes->size() == 13);
        // The outer parentheses keep the preprocessor from splitting the braces at their commas
        // into extra macro arguments.
        QCOMPARE(flex->axes->at(0), (FontAxis{u"wght"_qs, 100, 1000, 400, 1}));
        QCOMPARE(flex->axes->at(1), (FontAxis{u"wdth"_qs, 25, 151, 100, 0.1}));
        QCOMPARE(axisName(flex->axes->at(2).tag), u"Optical size"_qs);
        QCOMPARE(axisName(u"GRAD"_qs), u"Grade"_qs);
        // A static family must have no list at all; an empty one would count as variable in the
        // next check.
        QCOMPARE(m_byName.value(u"ABeeZee"_qs)->axes, std::nullopt);
        const auto variable =
            std::count_if(m_items->begin(), m_items->end(), [](const FontInfo &info) { return info.axes.has_value(); });
        QCOMPARE(variable, 525);

        QFile file(u":/assets/variablefiles.txt"_qs);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QSet<QString> withFiles;
        // The family name is what stands before the first tab of a line; the rest does not matter
        // here.
        for (const QByteArray &line : file.readAll().split('\n'))
            withFiles.insert(QString::fromUtf8(line.left(line.indexOf('\t'))));
        for (const FontInfo &info : *m_items) {
            // Noto Emoji is the one exception: it has axes but needs no entry in this file.
            if (info.axes && info.name != u"Noto Emoji")
                QVERIFY2(withFiles.contains(info.name), qPrintable(info.name));
        }
    }

    void fontManifestMatchesTheCatalogue()
    {
        QFile file(u":/assets/fontfiles.txt"_qs);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Splitting a text that ends in a newline gives one more piece than it has lines, as
        // "a\nb\n" gives a, b and an empty piece. The next check makes sure that the extra piece
        // is that empty one.
        QCOMPARE(lines.size(), qsizetype(m_items->size()) + 1);
        QVERIFY(lines.last().isEmpty());
        for (size_t i = 0; i < m_items->size(); ++i) {
            const FontInfo &info = m_items->at(i);
            // A line holds the family name and then one field per style, with a key, an equals
            // sign and a path, all separated by tabs.
            const QList<QByteArray> fields = lines.at(qsizetype(i)).split('\t');
            QCOMPARE(QString::fromUtf8(fields.first()), info.name);
            QStringList keys;
            for (const QByteArray &field : fields.mid(1)) {
                const qsizetype separator = field.indexOf('=');
                // A separator of -1 means there is no equals sign and 0 means an empty key; both
                // are refused.
                QVERIFY2(separator > 0 && field.mid(separator + 1).startsWith("/s/"), field);
                keys.append(QString::fromUtf8(field.left(separator)));
            }
            // The order counts as well as the contents: the styles must stand in the manifest just
            // as the family lists its variants.
            QCOMPARE(keys, *info.variants);
        }
    }

    // Every language of the source facts that has a name, with its sample and direction.
    void languagesAreShipped()
    {
        const LanguageTable &table = LanguageTable::shipped();
        QCOMPARE(table.languages().size(), 369u);
        const auto samples = std::count_if(table.languages().begin(), table.languages().end(),
                                           [](const Language &l) { return !l.sample.isEmpty(); });
        // A lower bound, since not every language has a sample, whereas the number of languages
        // above is exact.
        QVERIFY(samples > 190);
        QCOMPARE(table.find(u"el"_qs)->autonym, u"Ελληνικά"_qs);
        // Arabic and Polish check both values of the direction, and Hebrew checks that a sample
        // came along.
        QVERIFY(table.find(u"ar"_qs)->rightToLeft && !table.find(u"he"_qs)->sample.isEmpty());
        QVERIFY(!table.find(u"pl"_qs)->rightToLeft);
        // A tag with a script part must be found under its full form.
        QVERIFY(table.find(u"sr-Latn"_qs));
    }
};

LETTERWELL_TEST_MAIN(ShippedCatalogueTest)
#include "shipped_catalogue_test.moc"
