// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the catalogue text, loading it once, and looking families up by method name.

#include "catalogue_answers.h"

#include "catalogue/font_info.h"
#include "test_environment.h"

#include <QtTest>

namespace {

using Members = QList<std::pair<QByteArray, QByteArray>>;

// A family object with every member the screens rely on; `changes` replace members by key, add
// new ones, or remove one when the value is empty.
QByteArray family(const QByteArray &name, const QByteArray &method, const Members &changes = {})
{
    Members members{
        {"name", '"' + name + '"'},
        {"method", '"' + method + '"'},
        {"url", "\"https://fonts.google.com/specimen/" + name + '"'},
        {"category", "\"Serif\""},
        {"coverage", "[\"latin\"]"},
        {"designers", "[\"Jane Doe\"]"},
        {"variants", "[\"regular\",\"700\"]"},
    };
    for (const auto &[key, value] : changes) {
        auto it = std::find_if(members.begin(), members.end(), [&](const auto &member) { return member.first == key; });
        if (value.isEmpty()) {
            if (it != members.end())
                members.erase(it);
        } else if (it == members.end()) {
            members.append({key, value});
        } else {
            it->second = value;
        }
    }
    QByteArrayList texts;
    for (const auto &[key, value] : members)
        texts.append('"' + key + "\":" + value);
    return '{' + texts.join(',') + '}';
}

QByteArray catalogue(const QByteArrayList &families) { return "{\"items\":[" + families.join(',') + "]}"; }

QByteArray oneFamily(const Members &changes) { return catalogue({family("Abel", "abel", changes)}); }

} // namespace

class CatalogueLoadingTest : public QObject {
    Q_OBJECT

private slots:
    void membersAreReadByTheirJsonTypes()
    {
        const auto list =
            FontList::fromRawJson(catalogue({family("Abel", "abel",
                                                    {{"popularity", "12"},
                                                     {"license", "\"ofl\""},
                                                     {"pairings", "[\"Lora\",\"Caf\\u00e9 \\ud83d\\ude00\"]"},
                                                     {"coverage", "[]"},
                                                     {"inFlutterPackage", "false"},
                                                     {"flutterPackageRemovedIn", "\"7.0.0\""},
                                                     {"subsets", "[\"latin\",\"braille\"]"},
                                                     {"lastModified", "\"2025-09-16\""}})}));
        QVERIFY(list && list->items && list->items->size() == 1);
        const FontInfo &info = list->items->front();
        QCOMPARE(info.name, u"Abel"_qs);
        QCOMPARE(info.method, u"abel"_qs);
        QCOMPARE(info.url, u"https://fonts.google.com/specimen/Abel"_qs);
        QCOMPARE(info.popularity, std::optional<qint64>(12));
        QCOMPARE(info.license, u"ofl"_qs);
        QCOMPARE(info.category, u"Serif"_qs);
        QCOMPARE(info.coverage, std::optional<QStringList>(QStringList{}));
        QCOMPARE(info.designers, std::optional<QStringList>(QStringList{u"Jane Doe"_qs}));
        QCOMPARE(info.pairings, std::optional<QStringList>(QStringList{u"Lora"_qs, u"Café 😀"_qs}));
        QCOMPARE(info.variants, std::optional<QStringList>(QStringList{u"regular"_qs, u"700"_qs}));
        QVERIFY(!info.inFlutterPackage);
        QCOMPARE(info.flutterPackageRemovedIn, u"7.0.0"_qs);
        QCOMPARE(info.subsets, std::optional<QStringList>(QStringList{u"latin"_qs, u"braille"_qs}));
        QCOMPARE(info.lastModified, u"2025-09-16"_qs);
    }

    // A date that is no day of the calendar is as good as none; one that is no text fails.
    void lastModifiedIsADayOrNothing_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("date");
        QTest::newRow("a day") << "\"2024-02-29\""_qba << true << u"2024-02-29"_qs;
        QTest::newRow("no such day") << "\"2025-02-29\""_qba << true << QString();
        QTest::newRow("with a time") << "\"2025-02-01T10:00:00Z\""_qba << true << QString();
        QTest::newRow("not a date") << "\"soon\""_qba << true << QString();
        QTest::newRow("a number") << "20250201"_qba << false << QString();
    }

    void lastModifiedIsADayOrNothing()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, loads);
        QFETCH(QString, date);
        const auto list = FontList::fromRawJson(oneFamily({{"lastModified", value}}));
        QCOMPARE(bool(list), loads);
        if (loads)
            QCOMPARE(list->items->front().lastModified, date);
    }

    // A variable family's axes, whole or fractional numbers; an axis that cannot be one (a default
    // outside its range, no tag of four letters or digits, a value missing) is left out, while a value of
    // the wrong type fails the catalogue as any member does.
    void axesAreReadWithTheirValues_data()
    {
        QTest::addColumn<QByteArray>("axes");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QList<FontAxis>>("expected");
        const QList<FontAxis> weightAndWidth = {{u"wght"_qs, 100, 900, 400, 1}, {u"wdth"_qs, 62.5, 100, 100, 0.1}};
        const QByteArray wdth = R"({"tag":"wdth","min":62.5,"max":100,"default":100,"step":0.1})";
        QTest::newRow("whole and fractional")
            << "[{\"tag\":\"wght\",\"min\":100,\"max\":900,\"default\":400,\"step\":1}," + wdth + ']' << true
            << weightAndWidth;
        QTest::newRow("no step means 1") << R"([{"tag":"wght","min":100,"max":900,"default":400}])"_qba << true
                                         << QList<FontAxis>{{u"wght"_qs, 100, 900, 400, 1}};
        QTest::newRow("default outside the range") << "[{\"tag\":\"wght\",\"min\":100,\"max\":900,\"default\":950},"
                + wdth + ']' << true << QList<FontAxis>{weightAndWidth[1]};
        QTest::newRow("tag of three letters")
            << R"([{"tag":"wgt","min":1,"max":2,"default":1}])"_qba << true << QList<FontAxis>{};
        QTest::newRow("tag with a slash")
            << R"([{"tag":"w/ht","min":1,"max":2,"default":1}])"_qba << true << QList<FontAxis>{};
        QTest::newRow("no default") << R"([{"tag":"wght","min":1,"max":2}])"_qba << true << QList<FontAxis>{};
        QTest::newRow("zero step") << R"([{"tag":"wght","min":1,"max":2,"default":1,"step":0}])"_qba << true
                                   << QList<FontAxis>{};
        QTest::newRow("value as text") << R"([{"tag":"wght","min":"1","max":2,"default":1}])"_qba << false
                                       << QList<FontAxis>{};
        QTest::newRow("tag as number") << R"([{"tag":7,"min":1,"max":2,"default":1}])"_qba << false
                                       << QList<FontAxis>{};
        QTest::newRow("axis as text") << R"(["wght"])"_qba << false << QList<FontAxis>{};
        QTest::newRow("axes as object") << R"({"wght":{}})"_qba << false << QList<FontAxis>{};
    }

    void axesAreReadWithTheirValues()
    {
        QFETCH(QByteArray, axes);
        QFETCH(bool, loads);
        QFETCH(QList<FontAxis>, expected);
        const auto list = FontList::fromRawJson(oneFamily({{"axes", axes}}));
        QCOMPARE(bool(list), loads);
        if (loads)
            QCOMPARE(list->items->front().axes, std::optional(expected));
    }

    void absentAndNullMembersStayAbsent()
    {
        const auto list =
            FontList::fromRawJson(catalogue({"{}",
                                             "{\"name\":null,\"popularity\":null,\"license\":null,"
                                             "\"pairings\":null,\"variants\":null,\"inFlutterPackage\":null}"}));
        QVERIFY(list && list->items && list->items->size() == 2);
        for (const FontInfo &info : *list->items) {
            QVERIFY(info.name.isNull() && info.method.isNull() && info.url.isNull());
            QVERIFY(info.license.isNull() && info.category.isNull());
            QVERIFY(!info.popularity && !info.coverage && !info.designers);
            QVERIFY(!info.pairings && !info.variants);
            // Catalogues from before the dates and the scripts beyond the vocabulary.
            QVERIFY(info.lastModified.isNull() && !info.subsets);
            // Catalogues from before the axes: every family is static.
            QVERIFY(!info.axes);
            // Catalogues from before the Flutter package flag: every family is offered.
            QVERIFY(info.inFlutterPackage && info.flutterPackageRemovedIn.isNull());
        }
        // Without "items" the list itself is absent.
        const auto empty = FontList::fromRawJson("{\"other\":1}");
        QVERIFY(empty && !empty->items);
    }

    void catalogueTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("loads");

        const QByteArray good = oneFamily({});
        QTest::newRow("complete family") << good << true;
        QTest::newRow("integer popularity") << oneFamily({{"popularity", "-7"}}) << true;
        QTest::newRow("largest popularity") << oneFamily({{"popularity", "9223372036854775807"}}) << true;
        QTest::newRow("family without pairings") << oneFamily({{"pairings", ""}}) << true;
        QTest::newRow("unknown family member") << oneFamily({{"extra", "{\"deep\":[1.5,null,true]}"}}) << true;
        QTest::newRow("unknown root member") << "{\"version\":2.5,\"items\":[]}"_qba << true;
        QTest::newRow("empty items") << "{\"items\":[]}"_qba << true;
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + good << true;
        QTest::newRow("huge name") << oneFamily({{"name", '"' + QByteArray(8 << 20, 'x') + '"'}}) << true;

        QTest::newRow("empty text") << QByteArray() << false;
        QTest::newRow("not JSON") << "items: []"_qba << false;
        QTest::newRow("truncated") << good.left(good.size() / 2) << false;
        QTest::newRow("text after the root") << good + " {}" << false;
        QTest::newRow("root is an array") << '[' + good + ']' << false;
        QTest::newRow("root is a string") << "\"items\""_qba << false;
        QTest::newRow("no items") << "{\"families\":[]}"_qba << false;
        QTest::newRow("null items") << "{\"items\":null}"_qba << false;
        QTest::newRow("items is an object") << "{\"items\":{}}"_qba << false;
        QTest::newRow("item is a number") << catalogue({family("Abel", "abel"), "1"}) << false;
        QTest::newRow("item is null") << catalogue({"null"}) << false;
        QTest::newRow("name is a number") << oneFamily({{"name", "1"}}) << false;
        QTest::newRow("url is a list") << oneFamily({{"url", "[\"u\"]"}}) << false;
        QTest::newRow("popularity with a point") << oneFamily({{"popularity", "1.0"}}) << false;
        QTest::newRow("popularity with an exponent") << oneFamily({{"popularity", "1e3"}}) << false;
        QTest::newRow("popularity as text") << oneFamily({{"popularity", "\"1\""}}) << false;
        QTest::newRow("popularity beyond 64 bits") << oneFamily({{"popularity", "9223372036854775808"}}) << false;
        QTest::newRow("number among variants") << oneFamily({{"variants", "[\"regular\",700]"}}) << false;
        QTest::newRow("null among coverage") << oneFamily({{"coverage", "[\"latin\",null]"}}) << false;
        QTest::newRow("package flag as text") << oneFamily({{"inFlutterPackage", "\"false\""}}) << false;
        QTest::newRow("removing release as a number") << oneFamily({{"flutterPackageRemovedIn", "7"}}) << false;
        QTest::newRow("designers as text") << oneFamily({{"designers", "\"Jane Doe\""}}) << false;
        QTest::newRow("invalid UTF-8") << oneFamily({{"name", "\"Ab\xff\xfe\""}}) << false;
        QTest::newRow("deep nesting") << oneFamily({{"extra", QByteArray(5000, '[') + QByteArray(5000, ']')}}) << false;
    }

    // Every text goes through the loader itself; a failed load holds nothing.
    void catalogueTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, loads);
        CatalogueText catalogueText;
        Catalogue &fixture = catalogueText.use(text);

        const auto items = awaitFontList(fixture);
        QVERIFY(items.has_value());
        QCOMPARE(*items != nullptr, loads);
        const auto lookup = awaitLookup(fixture, u"abel"_qs);
        QVERIFY(lookup.has_value());
        QCOMPARE(lookup->loaded, loads);
    }

    void missingResourceFails()
    {
        CatalogueText catalogueText;
        Catalogue missing(u":/no/such/catalogue.json"_qs);
        QCOMPARE(awaitFontList(missing), std::optional<const std::vector<FontInfo> *>(nullptr));
    }

    void familiesLackingScreenMembersAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("no name") << "name"_qba << QByteArray();
        QTest::newRow("empty name") << "name"_qba
                                    << "\"\""_qba;
        QTest::newRow("no method") << "method"_qba << QByteArray();
        QTest::newRow("empty method") << "method"_qba
                                      << "\"\""_qba;
        QTest::newRow("no url") << "url"_qba << QByteArray();
        QTest::newRow("no category") << "category"_qba
                                     << "null"_qba;
        QTest::newRow("no coverage") << "coverage"_qba << QByteArray();
        QTest::newRow("no designers") << "designers"_qba << QByteArray();
        QTest::newRow("empty designers") << "designers"_qba
                                         << "[]"_qba;
        QTest::newRow("no variants") << "variants"_qba << QByteArray();
    }

    void familiesLackingScreenMembersAreLeftOut()
    {
        QFETCH(QByteArray, member);
        QFETCH(QByteArray, value);
        CatalogueText catalogueText;
        Catalogue &fixture =
            catalogueText.use(catalogue({family("Abel", "abel", {{member, value}}), family("Lora", "lora")}));
        const auto items = awaitFontList(fixture);
        QVERIFY(items && *items);
        QCOMPARE((*items)->size(), size_t(1));
        QCOMPARE((*items)->front().name, u"Lora"_qs);
    }

    void loadedListIsKeptAndShared()
    {
        CatalogueText catalogueText;
        Catalogue &fixture = catalogueText.use(catalogue({family("Lora", "lora"), family("Abel", "abel")}));
        const auto first = awaitFontList(fixture);
        QVERIFY(first && *first);
        QCOMPARE((*first)->at(0).name, u"Lora"_qs);
        QCOMPARE((*first)->at(1).name, u"Abel"_qs);

        // No second read: a changed file does not matter any more.
        catalogueText.rewrite("broken");
        QCOMPARE(awaitFontList(fixture), first);
        const auto lookup = awaitLookup(fixture, u"abel"_qs);
        QVERIFY(lookup && lookup->loaded);
        QCOMPARE(lookup->info, &(*first)->at(1));
    }

    void failedLoadIsTriedAgain()
    {
        CatalogueText catalogueText;
        Catalogue &fixture = catalogueText.use(oneFamily({{"popularity", "1.0"}}));
        QCOMPARE(awaitFontList(fixture), std::optional<const std::vector<FontInfo> *>(nullptr));
        const auto failedLookup = awaitLookup(fixture, u"abel"_qs);
        QVERIFY(failedLookup && !failedLookup->loaded && !failedLookup->info);

        catalogueText.rewrite(oneFamily({{"popularity", "1"}}));
        const auto lookup = awaitLookup(fixture, u"abel"_qs);
        QVERIFY(lookup && lookup->loaded && lookup->info);
        QCOMPARE(lookup->info->popularity, std::optional<qint64>(1));
    }

    void lookUp_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("foundUrl"); // empty: nothing found
        QTest::newRow("known") << u"abel"_qs << u"first-abel"_qs;
        QTest::newRow("shared method: the later wins") << u"lora"_qs << u"second-lora"_qs;
        QTest::newRow("other case") << u"Abel"_qs << QString();
        QTest::newRow("unknown") << u"roboto"_qs << QString();
        QTest::newRow("empty text") << QString(u""_qs) << QString();
    }

    void lookUp()
    {
        QFETCH(QString, method);
        QFETCH(QString, foundUrl);
        CatalogueText catalogueText;
        Catalogue &fixture = catalogueText.use(catalogue({family("Abel", "abel", {{"url", "\"first-abel\""}}),
                                                          family("Lora", "lora", {{"url", "\"first-lora\""}}),
                                                          family("Lora", "lora", {{"url", "\"second-lora\""}})}));
        const auto lookup = awaitLookup(fixture, method);
        QVERIFY(lookup && lookup->loaded);
        QCOMPARE(lookup->info ? lookup->info->url : QString(), foundUrl);

        // The list keeps both records of one method.
        const auto items = awaitFontList(fixture);
        QVERIFY(items && *items);
        QCOMPARE((*items)->size(), size_t(3));
    }

    void answersOnALaterTurnAndOnlyToLiveContexts()
    {
        CatalogueText catalogueText;
        Catalogue &fixture = catalogueText.use(oneFamily({}));
        QVERIFY(awaitFontList(fixture).value_or(nullptr)); // loaded: answers could come at once

        int answers = 0;
        QObject context;
        fixture.getFontList(&context, [&](const std::vector<FontInfo> *) { ++answers; });
        fixture.getFontInfoFromMethod(u"abel"_qs, &context, [&](bool, const FontInfo *) { ++answers; });
        QCOMPARE(answers, 0);
        QTRY_COMPARE(answers, 2);

        auto *goneContext = new QObject;
        fixture.getFontList(goneContext, [&](const std::vector<FontInfo> *) { ++answers; });
        fixture.getFontInfoFromMethod(u"abel"_qs, goneContext, [&](bool, const FontInfo *) { ++answers; });
        delete goneContext;
        // Nor when the catalogue goes first.
        auto goneCatalogue = std::make_unique<Catalogue>(Catalogue::shippedFile());
        goneCatalogue->getFontList(&context, [&](const std::vector<FontInfo> *) { ++answers; });
        goneCatalogue->getFontInfoFromMethod(u"abel"_qs, &context, [&](bool, const FontInfo *) { ++answers; });
        goneCatalogue.reset();
        // The answers would arrive on the next turn of the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(answers, 2);
    }
};

LETTERWELL_TEST_MAIN(CatalogueLoadingTest)
#include "catalogue_loading_test.moc"
