// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the font manifest, and the file server's address.
#include "fonts/font_manifest.h"
#include "fonts/font_server.h"
#include "test_environment.h"

#include "build_config.h"

#include <QRegularExpression>

// Feeds the parser a short manifest with well-formed and malformed lines, samples the manifest
// that ships with the program, and runs a table of values for LETTERWELL_FONT_SERVER through the
// address lookup. The variable belongs to the whole process, so each row of that table sets or
// clears it before asking, and relies on nothing an earlier row left.
class FontManifestTest : public QObject {
    Q_OBJECT
private slots:
    void readsFamiliesAndSkipsWhatIsMalformed()
    {
        const QByteArray text =
            "ABeeZee\tregular=/s/abeezee/r.ttf\titalic=/s/abeezee/i.ttf\r\n"
            "Zilla Slab Highlight\t700=/s/zsh/b.ttf\n"
            "\n"
            "No Styles\n"
            "Bad Keys\tbold=/s/x.ttf\t450=/s/y.ttf\n"
            "Bad Addresses\tregular=https://elsewhere.example/x.ttf\titalic=//elsewhere.example/x.ttf\t700=../x.ttf\n"
            "Doubled\tregular=/s/d/1.ttf\tregular=/s/d/2.ttf\tno-equals-sign\n"
            "Ünïcødé Sans\tregular=/s/u/r.ttf\n";
        const FontManifest manifest = FontManifest::parse(text);
        // ABeeZee, Zilla Slab Highlight, Doubled and Ünïcødé Sans. A line without a single usable
        // style gives no family at all.
        QCOMPARE(manifest.familyCount(), 4);
        const auto abeezee = manifest.files(QStringLiteral("ABeeZee"));
        QCOMPARE(abeezee.size(), 2);
        QCOMPARE(abeezee[1].style, (FontStyle{400, true}));
        // The first line ends in \r\n; the carriage return must not become part of its last
        // address.
        QCOMPARE(abeezee[1].address, QStringLiteral("/s/abeezee/i.ttf"));
        QCOMPARE(manifest.files(QStringLiteral("Zilla Slab Highlight")).value(0).style, (FontStyle{700, false}));
        // The first of two entries for one style stays, and a piece without an equals sign does
        // not cost the family its good entry.
        QCOMPARE(manifest.files(QStringLiteral("Doubled")).size(), 1);
        QCOMPARE(manifest.files(QStringLiteral("Doubled"))[0].address, QStringLiteral("/s/d/1.ttf"));
        QVERIFY(manifest.contains(QStringLiteral("Ünïcødé Sans")));
        for (const char *absent : {"No Styles", "Bad Keys", "Bad Addresses", "abeezee"})
            QVERIFY2(!manifest.contains(QString::fromUtf8(absent)), absent);
    }

    void shippedManifestListsTheCatalogue()
    {
        const FontManifest manifest = FontManifest::shipped();
        QVERIFY(manifest.familyCount() > 1000);
        // Nine weights, 100 to 900, each upright and italic.
        QCOMPARE(manifest.files(QStringLiteral("Roboto")).size(), 18);
        QVERIFY(manifest.contains(QStringLiteral("Bebas Neue")));
    }

    void serverAddressComesFromTheEnvironmentWhenUsable_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("expected");
        const QString built = QStringLiteral(LETTERWELL_FONT_SERVER);
        // A null string stands for an unset variable, which gives the address built in.
        QTest::newRow("unset") << QString() << built;
        QTest::newRow("mirror") << "http://127.0.0.1:8123"
                                << "http://127.0.0.1:8123";
        // The closing slash goes, because the paths of files begin with one.
        QTest::newRow("mirror with a folder") << "https://mirror.example/fonts/"
                                              << "https://mirror.example/fonts";
        QTest::newRow("not http") << "file:///etc" << QString();
        // Without a scheme it is refused, and the result is empty instead of the address built in.
        QTest::newRow("not an address") << "127.0.0.1:8123" << QString();
    }
    void serverAddressComesFromTheEnvironmentWhenUsable()
    {
        QFETCH(QString, environment);
        QFETCH(QString, expected);
        if (environment.isNull())
            qunsetenv("LETTERWELL_FONT_SERVER");
        else
            qputenv("LETTERWELL_FONT_SERVER", environment.toUtf8());
        // Has to be announced before the call that warns; the row also fails if the warning never
        // comes.
        if (expected.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^letterwell: ignoring LETTERWELL_FONT_SERVER")));
        QCOMPARE(fontServerBase(), expected);
        if (!expected.isEmpty())
            QCOMPARE(fontFileUrl(fontServerBase(), QStringLiteral("/s/abeezee/v23/a.ttf")).toString(),
                     expected + QStringLiteral("/s/abeezee/v23/a.ttf"));
        qunsetenv("LETTERWELL_FONT_SERVER");
    }
};

LETTERWELL_TEST_MAIN(FontManifestTest)
#include "font_manifest_test.moc"
