// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages, without a window: the characters a language needs (upper case and sequences
// included), real font files checked against the shipped languages, the catalogue's scripts
// judging a small catalogue for several languages at once, the choice kept in a real preferences
// file, and the example texts and words a language gives.

#include "catalogue/font_info.h"
#include "catalogue/language_table.h"
#include "coverage/missing_characters.h"
#include "font_fixtures.h"
#include "fonts/character_maps.h"
#include "languages/chosen_languages.h"
#include "languages/language_support.h"
#include "languages/language_texts.h"
#include "platform/preferences_store.h"
#include "state/settings.h"
#include "test_environment.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const LanguageTable &shipped() { return LanguageTable::shipped(); }

const Language &language(const char *code)
{
    const Language *found = shipped().find(QString::fromLatin1(code));
    if (!found)
        qFatal("no language %s", code);
    return *found;
}

QString text(const QList<char32_t> &characters) { return QString::fromUcs4(characters.constData(), characters.size()); }

Language made(QStringList exemplars, QString sample = {}, bool rightToLeft = false)
{
    Language made;
    made.code = u"xx"_qs;
    made.name = u"Test"_qs;
    made.exemplars = exemplars.join(u' ');
    made.sample = std::move(sample);
    made.rightToLeft = rightToLeft;
    return made;
}

FontInfo family(const char *name, QStringList subsets)
{
    FontInfo info;
    info.name = QString::fromLatin1(name);
    info.coverage = std::move(subsets);
    return info;
}

std::vector<const Language *> languages(std::initializer_list<const char *> codes)
{
    std::vector<const Language *> chosen;
    for (const char *code : codes)
        chosen.push_back(&language(code));
    return chosen;
}

} // namespace

class LanguageSupportTest : public QObject {
    Q_OBJECT

private slots:
    // Upper case by Unicode's full mapping: a letter whose upper case is a sequence needs every
    // code point of it; so does an exemplar that is a sequence. Marks of no width of their own
    // (joiners) need nothing.
    void charactersOfALanguage_data()
    {
        QTest::addColumn<QStringList>("exemplars");
        QTest::addColumn<QString>("characters");
        QTest::newRow("German ß: no single upper case, SS") << QStringList{u"s"_qs, u"ß"_qs} << u"sßS"_qs;
        QTest::newRow("Turkish dotted and dotless i") << QStringList{u"ı"_qs, u"i"_qs, u"İ"_qs} << u"ıiİI"_qs;
        QTest::newRow("Greek: ΐ takes two combining marks in upper case")
            << QStringList{u"ά"_qs, u"ΐ"_qs, u"ς"_qs} << u"άΐςΆΪ\u0301Σ"_qs.replace(u"Ϊ"_qs, u"Ι\u0308"_qs);
        QTest::newRow("Serbian digraph") << QStringList{u"dž"_qs, u"lj"_qs}
                                         << u"džljDŽLJ"_qs.replace(u"DŽLJ"_qs, u"DŽLJ"_qs);
        QTest::newRow("Yoruba: a letter with a mark, as a sequence") << QStringList{u"ẹ\u0301"_qs} << u"ẹ\u0301Ẹ"_qs;
        QTest::newRow("joiners draw nothing") << QStringList{u"a"_qs, u"\u200c"_qs, u"\u200d"_qs} << u"aA"_qs;
    }

    void charactersOfALanguage()
    {
        QFETCH(QStringList, exemplars);
        QFETCH(QString, characters);
        QCOMPARE(text(languageTexts::characters(made(exemplars))), characters);
    }

    // Real files against the shipped languages: a Latin-only file lacks Polish and Vietnamese
    // letters, named exactly in the language's order (lower case first); a file with Greek and
    // Cyrillic lacks none of theirs; Yoruba's sequences of a letter and a combining mark count as
    // present when both are. Each file is checked once per language, on a worker thread.
    void realFilesAgainstLanguages_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("count");
        const QByteArray latinOnly = abeezeeRegular();
        const QByteArray roboto = fontFile(u":/fonts/Roboto-Regular.ttf"_qs);
        QTest::newRow("Latin-only, Polish") << latinOnly << u"pl"_qs << u"ąćęśźżĄĆĘŚŹŻ"_qs << 12;
        QTest::newRow("Latin-only, Vietnamese") << latinOnly << u"vi"_qs << u"ảạăằẳẵắặầẩẫấậđẻẽẹềểễ"_qs << 100;
        QTest::newRow("Latin-only, English") << latinOnly << u"en"_qs << QString() << 0;
        QTest::newRow("Latin-only, Greek") << latinOnly << u"el"_qs << u"αάβγδεέζηήθιίϊΐκλμνξ"_qs << 69;
        QTest::newRow("Roboto, Polish") << roboto << u"pl"_qs << QString() << 0;
        QTest::newRow("Roboto, Vietnamese") << roboto << u"vi"_qs << QString() << 0;
        QTest::newRow("Roboto, Greek") << roboto << u"el"_qs << QString() << 0;
        QTest::newRow("Roboto, Russian") << roboto << u"ru"_qs << QString() << 0;
        QTest::newRow("Roboto, Yoruba's marks") << roboto << u"yo"_qs << QString() << 0;
        // Its combining marks are there, the letters under some of them are not.
        QTest::newRow("Latin-only, Yoruba's marks") << latinOnly << u"yo"_qs << u"ẹḿǹọṣẸḾǸỌṢ"_qs << 10;
    }

    void realFilesAgainstLanguages()
    {
        QFETCH(QByteArray, font);
        QFETCH(QString, code);
        QFETCH(QString, missing);
        QFETCH(int, count);
        CharacterMaps maps;
        LanguageSupport support(maps);
        QSignalSpy checked(&support, &LanguageSupport::familiesChecked);
        support.setLanguages({&language(code.toLatin1().constData())});
        maps.learn(u"file"_qs, u"Family"_qs, font);
        QVERIFY(checked.wait());
        QCOMPARE(checked.first().first().toStringList(), QStringList{u"Family"_qs});
        const std::optional<LanguageSupport::Gap> gap = support.gap(u"file"_qs, code);
        QVERIFY(gap);
        QCOMPARE(text(gap->first), missing.first(std::min(missing.size(), missingCharacters::listed)));
        QCOMPARE(gap->count, count);
        const FontInfo info = family("Family",
                                     {u"latin"_qs, u"latin-ext"_qs, u"greek"_qs, u"cyrillic"_qs, u"vietnamese"_qs,
                                      u"greek-ext"_qs, u"cyrillic-ext"_qs});
        QCOMPARE(support.canSet(info), count == 0);

        // Chosen again, nothing is checked again; a language taken out forgets its files.
        support.setLanguages({&language(code.toLatin1().constData())});
        QTest::qWait(50);
        QCOMPARE(checked.size(), 1);
        support.setLanguages({});
        QVERIFY(!support.gap(u"file"_qs, code));
        QVERIFY(support.canSet(info));
    }

    // The files known when a language is chosen are checked in one go; a family is judged by all
    // its files.
    void filesKnownBeforeAreCheckedWhenChosen()
    {
        CharacterMaps maps;
        QSignalSpy learned(&maps, &CharacterMaps::learned);
        maps.learn(u"a"_qs, u"ABeeZee"_qs, abeezeeRegular());
        maps.learn(u"r"_qs, u"Roboto"_qs, fontFile(u":/fonts/Roboto-Regular.ttf"_qs));
        QVERIFY(QTest::qWaitFor([&] { return learned.size() == 2; }));
        LanguageSupport support(maps);
        QSignalSpy checked(&support, &LanguageSupport::familiesChecked);
        const FontInfo abeezee = family("ABeeZee", {u"latin"_qs, u"latin-ext"_qs});
        const FontInfo roboto = family("Roboto", {u"latin"_qs, u"latin-ext"_qs});
        support.setLanguages(languages({"en", "pl"}));
        // Until the files answer, the catalogue's scripts decide.
        QVERIFY(support.canSet(abeezee));
        QVERIFY(checked.wait());
        QCOMPARE(checked.size(), 1);
        QCOMPARE(support.settable(abeezee), 1);
        QVERIFY(support.canSet(roboto));
    }

    // The catalogue's stage over a small catalogue: a family passes only when its scripts hold
    // every chosen language; settable counts the languages, in order, it can set.
    void catalogueScriptsJudgeEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QList<int>>("settable"); // per family below
        QTest::newRow("Polish") << QStringList{u"pl"_qs} << QList<int>{0, 1, 1, 0, 1};
        QTest::newRow("Polish, Greek") << QStringList{u"pl"_qs, u"el"_qs} << QList<int>{0, 1, 2, 0, 2};
        QTest::newRow("Greek, Russian") << QStringList{u"el"_qs, u"ru"_qs} << QList<int>{0, 0, 1, 0, 2};
        QTest::newRow("Polish, Greek, Georgian")
            << QStringList{u"pl"_qs, u"el"_qs, u"ka"_qs} << QList<int>{0, 1, 2, 0, 2};
        QTest::newRow("Georgian") << QStringList{u"ka"_qs} << QList<int>{0, 0, 0, 1, 0};
        QTest::newRow("none") << QStringList() << QList<int>{0, 0, 0, 0, 0};
    }

    void catalogueScriptsJudgeEveryLanguage()
    {
        QFETCH(QStringList, codes);
        QFETCH(QList<int>, settable);
        const std::vector<FontInfo> catalogue{
            family("Latin", {u"latin"_qs}),
            family("Latin Ext", {u"latin"_qs, u"latin-ext"_qs}),
            family("Greek Too", {u"latin"_qs, u"latin-ext"_qs, u"greek"_qs, u"vietnamese"_qs}),
            family("Georgian", {u"georgian"_qs}),
            family("Wide", {u"latin"_qs, u"latin-ext"_qs, u"greek"_qs, u"cyrillic"_qs, u"vietnamese"_qs}),
        };
        CharacterMaps maps;
        LanguageSupport support(maps);
        std::vector<const Language *> chosen;
        for (const QString &code : std::as_const(codes))
            chosen.push_back(&language(code.toLatin1().constData()));
        support.setLanguages(chosen);
        for (size_t i = 0; i < catalogue.size(); ++i)
            QCOMPARE(support.settable(catalogue[i]), qsizetype(settable[qsizetype(i)]));
        QVERIFY(!support.canSet(FontInfo()) || codes.isEmpty());
    }

    // The catalogue's stage for the languages of the subsets cut into slices: a family served
    // with a subset can set the languages it is made for, and no other of them for the
    // ideographs they share alone.
    void catalogueScriptsJudgeCjkLanguages_data()
    {
        QTest::addColumn<QStringList>("subsets");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("settable");
        const QStringList japanese{u"cyrillic"_qs, u"japanese"_qs, u"latin"_qs, u"latin-ext"_qs};
        const QStringList korean{u"korean"_qs, u"latin"_qs};
        const QStringList simplified{u"chinese-simplified"_qs, u"latin"_qs};
        const QStringList traditional{u"chinese-traditional"_qs, u"latin"_qs};
        const QStringList hongKong{u"chinese-hongkong"_qs, u"latin"_qs};
        QTest::newRow("japanese, Japanese") << japanese << u"ja"_qs << true;
        QTest::newRow("japanese, Korean") << japanese << u"ko"_qs << false;
        QTest::newRow("japanese, Chinese") << japanese << u"zh"_qs << false;
        QTest::newRow("korean, Korean") << korean << u"ko"_qs << true;
        QTest::newRow("korean, Japanese") << korean << u"ja"_qs << false;
        QTest::newRow("chinese-simplified, Chinese") << simplified << u"zh"_qs << true;
        QTest::newRow("chinese-simplified, Japanese") << simplified << u"ja"_qs << false;
        QTest::newRow("chinese-traditional, Traditional Chinese") << traditional << u"zh-Hant"_qs << true;
        QTest::newRow("chinese-hongkong, Traditional Chinese") << hongKong << u"zh-Hant"_qs << true;
        QTest::newRow("chinese-hongkong, Cantonese") << hongKong << u"yue"_qs << true;
        QTest::newRow("latin, Japanese") << QStringList{u"latin"_qs} << u"ja"_qs << false;
    }

    void catalogueScriptsJudgeCjkLanguages()
    {
        QFETCH(QStringList, subsets);
        QFETCH(QString, code);
        QFETCH(bool, settable);
        CharacterMaps maps;
        LanguageSupport support(maps);
        support.setLanguages({&language(code.toLatin1().constData())});
        QCOMPARE(support.canSet(family("Served", subsets)), settable);
    }

    // The choice is stored as it is made and read back at the next start; a file without it
    // chooses none, and a code the table does not know is left out.
    void choiceIsKeptInThePreferences()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"preferences.json"_qs);
        const auto open = [&](PreferencesStore &store) {
            bool opened = false;
            store.open([&](const QString &error) { opened = error.isEmpty(); });
            return QTest::qWaitFor([&] { return opened; });
        };
        {
            PreferencesStore store(path);
            QVERIFY(open(store));
            Settings settings(store);
            ChosenLanguages chosen(settings, &shipped);
            QCOMPARE(chosen.count(), 0);
            QSignalSpy changed(&chosen, &ChosenLanguages::changed);
            chosen.setChosen(u"pl"_qs, true);
            chosen.setChosen(u"el"_qs, true);
            chosen.setChosen(u"tr"_qs, true);
            chosen.setChosen(u"el"_qs, true); // already chosen
            chosen.setChosen(u"zz"_qs, true); // unknown
            QCOMPARE(changed.size(), 3);
            QCOMPARE(chosen.label(), u"Polish, Greek, Turkish"_qs);
            store.flush();
        }
        {
            PreferencesStore store(path);
            QVERIFY(open(store));
            QCOMPARE(store.text(u"chosenLanguages"_qs), u"pl,el,tr"_qs);
            store.setText(u"chosenLanguages"_qs, u"pl,zz,el,pl"_qs);
            Settings settings(store);
            ChosenLanguages chosen(settings, &shipped);
            QCOMPARE(chosen.codes(), (QStringList{u"pl"_qs, u"el"_qs}));
            chosen.setChosen(u"pl"_qs, false);
            QCOMPARE(store.text(u"chosenLanguages"_qs), u"el"_qs);
            chosen.clear();
            QCOMPARE(store.text(u"chosenLanguages"_qs), QString());
            QCOMPARE(chosen.count(), 0);
        }
        {
            // Without the entry the table is never read.
            PreferencesStore store(folder.filePath(u"older.json"_qs));
            QVERIFY(open(store));
            Settings settings(store);
            bool read = false;
            ChosenLanguages chosen(settings, [&]() -> const LanguageTable & {
                read = true;
                return shipped();
            });
            QCOMPARE(chosen.count(), 0);
            QVERIFY(!read);
        }
    }

    // The sample gives the three example texts: the whole sample, its first sentence and the
    // rest; a right-to-left one is drawn right to left.
    void exampleTextsOfASample_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("two sentences") << u"All are born free. They have reason."_qs << false
                                       << QStringList{u"All are born free. They have reason."_qs,
                                                      u"All are born free."_qs, u"They have reason."_qs};
        QTest::newRow("one sentence") << u"All are born free."_qs << false
                                      << QStringList{u"All are born free."_qs, u"All are born free."_qs,
                                                     u"All are born free."_qs};
        QTest::newRow("Hindi, with a danda")
            << u"सभी स्वतन्त्र हैं । उन्हें बुद्धि है ।"_qs << false
            << QStringList{u"सभी स्वतन्त्र हैं । उन्हें बुद्धि है ।"_qs, u"सभी स्वतन्त्र हैं ।"_qs, u"उन्हें बुद्धि है ।"_qs};
        QTest::newRow("Arabic, right to left")
            << u"يولد الناس. وقد وهبوا."_qs << true
            << QStringList{u"يولد الناس. وقد وهبوا."_qs, u"يولد الناس."_qs, u"وقد وهبوا."_qs};
        QTest::newRow("right to left, starting with a Latin word")
            << u"UDHR يولد الناس."_qs << true
            << QStringList{u"\u200fUDHR يولد الناس."_qs, u"\u200fUDHR يولد الناس."_qs, u"\u200fUDHR يولد الناس."_qs};
        QTest::newRow("no sample") << QString() << false << QStringList{QString(), QString(), QString()};
    }

    void exampleTextsOfASample()
    {
        QFETCH(QString, sample);
        QFETCH(bool, rightToLeft);
        QFETCH(QStringList, texts);
        const languageTexts::ExampleTexts made = languageTexts::exampleTexts(::made({u"a"_qs}, sample, rightToLeft));
        QCOMPARE((QStringList{made.example, made.pairingTitle, made.pairingBody}), texts);
    }

    void wordsOfAnEmptyList()
    {
        const QStringList names{u"Polish"_qs, u"Greek"_qs, u"Georgian"_qs};
        QCOMPARE(languageTexts::noFamilyCanSet(names, 2),
                 u"No family can set Georgian together with Polish and Greek."_qs);
        QCOMPARE(languageTexts::noFamilyCanSet(names, 1), u"No family can set Greek together with Polish."_qs);
        QCOMPARE(languageTexts::noFamilyCanSet(names, 0), u"No family can set Polish."_qs);
        QCOMPARE(languageTexts::joined({u"Hindi"_qs, u"Tamil"_qs, u"English"_qs}), u"Hindi, Tamil and English"_qs);
    }
};

LETTERWELL_TEST_MAIN(LanguageSupportTest)
#include "language_support_test.moc"
