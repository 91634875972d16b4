// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shortlists without a window: kept in a real preferences file and read back, a file without
// them loading unchanged, a stored text anyone may have edited read safely and never lost, and
// the rules that refuse a change.

#include "platform/preferences_store.h"
#include "shortlists/shortlists.h"
#include "state/settings.h"
#include "test_environment.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// A name of n characters.
QString nameOf(qsizetype n) { return QString(n, u'x'); }

// The lists as "name: family, family" lines, for comparing at a glance.
QStringList described(const QList<Shortlist> &lists)
{
    QStringList lines;
    for (const Shortlist &list : lists)
        lines.append(list.name + u": "_qs + list.families.join(u", "_qs));
    return lines;
}

} // namespace

class ShortlistsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<PreferencesStore> m_store;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Shortlists> m_lists;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    QString path() const { return m_folder.filePath(u"preferences.json"_qs); }

    // Opens the preferences file (as it is) and the lists on it, under the model tester.
    bool open()
    {
        m_tester.reset();
        m_lists.reset();
        m_settings.reset();
        m_store = std::make_unique<PreferencesStore>(path());
        bool opened = false;
        m_store->open([&](const QString &error) { opened = error.isEmpty(); });
        if (!QTest::qWaitFor([&] { return opened; }))
            return false;
        m_settings = std::make_unique<Settings>(*m_store);
        m_lists = std::make_unique<Shortlists>(*m_settings);
        m_tester = std::make_unique<QAbstractItemModelTester>(m_lists.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
        return true;
    }

    void writeFile(const QByteArray &json)
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }

    QByteArray fileContents() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Files set aside beside the preferences, by their contents.
    QStringList setAside() const
    {
        QStringList contents;
        const QDir folder(m_folder.path());
        for (const QString &name : folder.entryList({u"preferences.json.shortlists-*"_qs}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            contents.append(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"unreadable"_qs);
        }
        return contents;
    }

private slots:
    void cleanup()
    {
        m_tester.reset();
        m_lists.reset();
        m_settings.reset();
        m_store.reset();
        QFile::remove(path());
    }

    // Every change is stored as it is made and read back at the next start, with the lists'
    // order and each list's families in the user's order.
    void listsAreKeptInThePreferences()
    {
        QVERIFY(open());
        QCOMPARE(m_lists->count(), 0);
        QSignalSpy changed(m_lists.get(), &Shortlists::changed);
        QCOMPARE(m_lists->create(u"Headings"_qs), 0);
        QCOMPARE(m_lists->create(u"  Body   text "_qs), 1);
        QCOMPARE(m_lists->nameAt(1), u"Body text"_qs);
        for (const QString &family : {u"Lato"_qs, u"Roboto"_qs, u"Open Sans"_qs})
            QVERIFY(m_lists->add(0, family));
        QVERIFY(m_lists->add(1, u"Merriweather"_qs));
        QVERIFY(m_lists->moveFamily(0, 2, 0));
        QVERIFY(m_lists->removeFamily(0, u"Roboto"_qs));
        QVERIFY(m_lists->rename(1, u"Paragraphs"_qs));
        QVERIFY(m_lists->moveList(1, 0));
        QCOMPARE(changed.size(), 10);
        const int headings = m_lists->idAt(1);
        QCOMPARE(m_lists->rowOf(headings), 1);
        QVERIFY(m_lists->create(u"Scratch"_qs) == 2 && m_lists->remove(2));
        QCOMPARE(m_lists->rowOf(headings), 1);
        QCOMPARE(m_store->text(u"shortlists"_qs),
                 u"[{\"families\":[\"Merriweather\"],\"name\":\"Paragraphs\"},"
                 "{\"families\":[\"Open Sans\",\"Lato\"],\"name\":\"Headings\"}]"_qs);
        m_store->flush();

        QVERIFY(open());
        QCOMPARE(described(m_lists->lists()),
                 (QStringList{u"Paragraphs: Merriweather"_qs, u"Headings: Open Sans, Lato"_qs}));
        QCOMPARE(m_lists->data(m_lists->index(1), Shortlists::FamilyCountRole), QVariant(2));
        QVERIFY(m_lists->idAt(0) != m_lists->idAt(1));
    }

    // A file of an older version, without the entry, has no lists and is left exactly as it was,
    // its favourites too, until a list is made.
    void anOlderFileLoadsUnchanged()
    {
        const QByteArray older = "{\"favorites\":\"lato,,roboto\",\"isDark\":true}";
        writeFile(older);
        QVERIFY(open());
        QCOMPARE(m_lists->count(), 0);
        QCOMPARE(m_settings->getFavorites(), (QStringList{u"lato"_qs, QString(), u"roboto"_qs}));
        m_store->flush();
        QCOMPARE(fileContents(), older);
        QVERIFY(m_lists->create(u"Headings"_qs) == 0);
        QCOMPARE(m_store->text(u"favorites"_qs), u"lato,,roboto"_qs);
    }

    // The stored text comes from a file anyone may have edited: whatever it holds reads as lists
    // within the rules, and a family the catalogue does not know keeps its name.
    void storedTextIsReadSafely_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("lists");

        QTest::newRow("no JSON") << u"Headings: Lato"_qs << QStringList();
        QTest::newRow("not an array") << u"{\"name\":\"Headings\"}"_qs << QStringList();
        QTest::newRow("entries that are no lists")
            << u"[1, \"x\", null, {\"name\":\"Headings\",\"families\":[\"Lato\"]}]"_qs
            << QStringList{u"Headings: Lato"_qs};
        QTest::newRow("no usable name") << u"[{\"families\":[\"Lato\"]}, {\"name\":\" \\u202e \"}, {\"name\":7}]"_qs
                                        << QStringList{u"Shortlist 1: Lato"_qs, u"Shortlist 2: "_qs,
                                                       u"Shortlist 3: "_qs};
        QTest::newRow("names cleaned and cut") << (u"[{\"name\":\"A\\u202eB\\nC  D\\u0007"_qs + nameOf(80) + u"\"}]"_qs)
                                               << QStringList{u"AB C D"_qs + nameOf(54) + u": "_qs};
        QTest::newRow("families that are no names, empty or repeated")
            << u"[{\"name\":\"Headings\",\"families\":[\"Lato\",3,\"\",\"  \",\"Lato\",[\"Roboto\"],\"Gone Family\"]}]"_qs
            << QStringList{u"Headings: Lato, Gone Family"_qs};
        QTest::newRow("families not a list")
            << u"[{\"name\":\"Headings\",\"families\":\"Lato\"}]"_qs << QStringList{u"Headings: "_qs};
        QStringList fifteen;
        for (int i = 1; i <= 15; ++i)
            fifteen.append(u"\"Family %1\""_qs.arg(i));
        QStringList twelve;
        for (int i = 1; i <= 12; ++i)
            twelve.append(u"Family %1"_qs.arg(i));
        QTest::newRow("more families than a list holds")
            << (u"[{\"name\":\"Long\",\"families\":["_qs + fifteen.join(u',') + u"]}]"_qs)
            << QStringList{u"Long: "_qs + twelve.join(u", "_qs)};
        QStringList sixty;
        QStringList fifty;
        for (int i = 1; i <= 60; ++i) {
            sixty.append(u"{\"name\":\"L%1\"}"_qs.arg(i));
            if (i <= 50)
                fifty.append(u"L%1: "_qs.arg(i));
        }
        QTest::newRow("more lists than there may be") << (u'[' + sixty.join(u',') + u']') << fifty;
    }
    void storedTextIsReadSafely()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, lists);
        QCOMPARE(described(readShortlists(stored)), lists);
    }

    // An entry that is not read whole (broken, or holding more than the rules let in) is left as
    // it is until the user changes the lists, and then kept in a file of its own before the lists
    // replace it: nothing the file held is lost. One read whole is simply replaced.
    void anEntryNotReadWholeIsSetAsideBeforeItIsReplaced_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("listsRead");

        QTest::newRow("broken JSON") << QByteArray("{\"shortlists\":\"[{\\\"name\\\":\"}") << u"[{\"name\":"_qs << 0;
        QTest::newRow("an entry of a later version")
            << QByteArray(
                   "{\"shortlists\":\"[{\\\"name\\\":\\\"A\\\",\\\"families\\\":[],\\\"colour\\\":\\\"red\\\"}]\"}")
            << u"[{\"name\":\"A\",\"families\":[],\"colour\":\"red\"}]"_qs << 1;
        QTest::newRow("no text") << QByteArray("{\"shortlists\":7}") << u"7"_qs << 0;
        QTest::newRow("an array, not its text, read whole")
            << QByteArray("{\"shortlists\":[{\"name\":\"A\",\"families\":[\"Lato\"]}]}") << QString() << 1;
        QTest::newRow("spaced but whole")
            << QByteArray("{\"shortlists\":\"[ {\\\"families\\\": [\\\"Lato\\\"], \\\"name\\\": \\\"A\\\"} ]\"}")
            << QString() << 1;
    }
    void anEntryNotReadWholeIsSetAsideBeforeItIsReplaced()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, kept);
        QFETCH(int, listsRead);
        writeFile(file);
        QVERIFY(open());
        QCOMPARE(m_lists->count(), listsRead);
        m_store->flush();
        QCOMPARE(fileContents(), file);
        QVERIFY(setAside().isEmpty());

        QCOMPARE(m_lists->create(u"Headings"_qs), listsRead);
        QCOMPARE(setAside(), kept.isEmpty() ? QStringList() : QStringList{kept});
        QCOMPARE(readShortlists(*m_store->text(u"shortlists"_qs)).size(), listsRead + 1);
        QVERIFY(m_lists->create(u"Body"_qs) >= 0);
        QCOMPARE(setAside().size(), kept.isEmpty() ? 0 : 1); // set aside once
        for (const QString &name : QDir(m_folder.path()).entryList({u"preferences.json.shortlists-*"_qs}))
            QFile::remove(m_folder.filePath(name));
    }

    // A change that breaks a rule changes and stores nothing.
    void changesThatBreakARuleAreRefused()
    {
        QVERIFY(open());
        QCOMPARE(m_lists->nameProblem(u" \n "_qs), u"Give the shortlist a name"_qs);
        QCOMPARE(m_lists->create(u""_qs), -1);
        QCOMPARE(m_lists->create(u"Headings"_qs), 0);
        QCOMPARE(m_lists->nameProblem(u"HEADINGS"_qs), u"A shortlist is called \u201cHeadings\u201d already"_qs);
        QCOMPARE(m_lists->nameProblem(u"HEADINGS"_qs, 0), QString()); // its own name, in other case
        QCOMPARE(m_lists->create(u" headings"_qs), -1);
        QCOMPARE(m_lists->create(nameOf(70)), 1);
        QCOMPARE(m_lists->nameAt(1), nameOf(maximumShortlistNameLength));

        for (int i = 1; i <= maximumShortlistFamilies; ++i)
            QVERIFY(m_lists->add(0, u"Family %1"_qs.arg(i)));
        QVERIFY(m_lists->isFull(0));
        const QString stored = *m_store->text(u"shortlists"_qs);
        QSignalSpy changed(m_lists.get(), &Shortlists::changed);
        QVERIFY(!m_lists->add(0, u"Family 13"_qs)); // full
        QVERIFY(!m_lists->add(1, u"  "_qs));        // no name
        QVERIFY(m_lists->add(1, u"Lato"_qs));
        QVERIFY(!m_lists->add(1, u"Lato"_qs));            // there already
        QVERIFY(!m_lists->rename(0, nameOf(70)));         // taken, once cut
        QVERIFY(!m_lists->removeFamily(1, u"Roboto"_qs)); // not in it
        QVERIFY(!m_lists->moveFamily(1, 0, 1));           // out of range
        QVERIFY(!m_lists->moveList(0, 2));
        QVERIFY(!m_lists->remove(-1));
        QVERIFY(!m_lists->add(5, u"Lato"_qs));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_lists->familiesAt(0).size(), maximumShortlistFamilies);
        QVERIFY(*m_store->text(u"shortlists"_qs) != stored);

        while (m_lists->count() < maximumShortlists)
            QVERIFY(m_lists->create(u"List %1"_qs.arg(m_lists->count())) >= 0);
        QCOMPARE(m_lists->create(u"One more"_qs), -1);
    }
};

LETTERWELL_TEST_MAIN(ShortlistsTest)
#include "shortlists_test.moc"
