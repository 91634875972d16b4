// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "letterwell_application.h"
#include "letterwell_host.h"
#include "main_window.h"
#include "platform/preferences_store.h"
#include "program_probe.h"
#include "state/font_properties.h"
#include "state/settings.h"
#include "test_environment.h"

#include <QElapsedTimer>
#include <QProcess>

// The example-text editor: opened from a card's menu, it changes nothing until "Save", which
// stores the texts exactly as typed; a real second process sees them. The test also runs itself
// as that second process (a probe that starts the program's host routine and prints the texts).
namespace {

// Shared by main, which looks for it as the first argument, and textsAfterRestart, which passes it
// when starting this executable again.
const char *probeFlag = "--print-texts";

// Writes the texts in the order example, pairing title, pairing body, which the comparison in the
// restart test relies on. They go out in hex because a text may hold line breaks, while the reader
// splits the output at them: "a", a break and "b" become the one line text=610a62.
void printTexts(MainWindow &window, PlatformServices &services)
{
    const FontProperties &properties = LetterwellApplication::of(window.engine()).fontProperties();
    for (const QString &text : {properties.exampleText(), properties.pairingTitleText(), properties.pairingSubText()})
        std::printf("text=%s\n", text.toUtf8().toHex().constData());
    finishLetterwell(0, services);
}

} // namespace

// A new AppScreen is started before a test function or data row and dropped after it, so an edit
// or open page does not carry over. The helpers drive it through object names, and the tests
// compare three places: the editor's fields, the shared FontProperties and the preferences.
class ExampleTextEditorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;

    FontProperties &properties() const { return m_app->application().fontProperties(); }

    QQuickItem *field(const char *name) const { return m_app->find(QString::fromLatin1(name)); }
    // Needs the editor page open, as the item found is used straight away.
    QString fieldText(const char *name) const { return field(name)->property("text").toString(); }

    // Goes the user's way, by a right click on a card and the menu row, and ends with the editor
    // as the second page. A failed check in here returns from this helper, not from the test that
    // called it.
    void openEditor()
    {
        m_app->click(m_app->find(QStringLiteral("fontCell_aBeeZee")), Qt::RightButton);
        QQuickItem *row = m_app->find(QStringLiteral("editExampleTextRow"));
        QTRY_VERIFY(row && row->isVisible());
        m_app->click(row);
        QVERIFY(m_app->waitForPageCount(2));
        QCOMPARE(m_app->currentPage()->objectName(), QStringLiteral("editExampleTextPage"));
    }

    // Takes the object name of the back or the save button; both are expected to close the editor
    // and leave the first page.
    void leave(const char *button)
    {
        m_app->click(m_app->find(QString::fromLatin1(button)));
        QVERIFY(m_app->waitForPageCount(1));
    }

    // An empty result means that nothing is stored under the key, which is different from a stored
    // empty text.
    std::optional<QString> stored(const char *key) const
    {
        m_app->services().preferences().flush();
        return m_app->services().preferences().text(QString::fromLatin1(key));
    }

    // The texts a new process of the program starts with, on the same preferences.
    QStringList textsAfterRestart() const
    {
        // The probe is another process and can read only what has been written out.
        m_app->services().preferences().flush();
        QProcess probe;
        // setEnvironment replaces the whole environment, so the system's variables are passed
        // along with the ones that lead to this test's preferences.
        probe.setEnvironment(QProcess::systemEnvironment() + m_app->services().xdgEnvironment());
        probe.start(QCoreApplication::applicationFilePath(), {QLatin1String(probeFlag)});
        // A probe that does not end within 20 seconds gives an empty list, which cannot equal the
        // three texts expected.
        if (!probe.waitForFinished(20000))
            return {};
        QStringList texts;
        for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
            // Other output of the program is skipped. An empty text still prints "text=" and so
            // adds an empty string, which keeps the list at three entries.
            if (line.startsWith("text="))
                texts.append(QString::fromUtf8(QByteArray::fromHex(line.mid(5))));
        }
        return texts;
    }

private slots:
    void init()
    {
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
    }

    void cleanup() { m_app.reset(); }

    void backLeavesEveryTextAsItWas()
    {
        const QString before = properties().exampleText();
        openEditor();
        QCOMPARE(fieldText("exampleTextField"), before);
        QCOMPARE(fieldText("pairingTitleField"), properties().pairingTitleText());
        QCOMPARE(fieldText("pairingSubField"), properties().pairingSubText());
        m_app->click(field("exampleTextField"));
        m_app->typeText(QStringLiteral(" Changed"));
        // A reset is an edit like typing: it changes the fields and must be dropped by going back
        // too.
        m_app->click(m_app->find(QStringLiteral("resetPairingText")));
        leave("backButton");
        QCOMPARE(properties().exampleText(), before);
        // Storing a default would leave the shown text as it was, so a missing stored value is
        // what proves that nothing was written.
        QVERIFY(!stored("exampleText"));
        QVERIFY(!stored("pairingExampleTitleText"));
    }

    void resetAndSaveStoresTheDefaults()
    {
        // Starts from a text other than the default, so that the reset has something to change.
        properties().setExampleText(QStringLiteral("Something else"));
        openEditor();
        QCOMPARE(fieldText("exampleTextField"), QStringLiteral("Something else"));
        m_app->click(m_app->find(QStringLiteral("resetExampleText")));
        m_app->click(m_app->find(QStringLiteral("resetPairingText")));
        QCOMPARE(fieldText("exampleTextField"), Settings::defaultExampleText);
        leave("saveButton");
        // After a save the defaults are present as stored values, not merely implied by missing
        // ones.
        QCOMPARE(stored("exampleText"), Settings::defaultExampleText);
        QCOMPARE(stored("pairingExampleTitleText"), Settings::defaultPairingExampleTitleText);
        QCOMPARE(stored("pairingExampleSubText"), Settings::defaultPairingExampleSubText);
        QCOMPARE(properties().exampleText(), Settings::defaultExampleText);
    }

    void savedTextShowsOnTheCardsAtOnce()
    {
        openEditor();
        QQuickItem *example = field("exampleTextField");
        m_app->click(example);
        QTest::keySequence(&m_app->window(), QKeySequence::SelectAll);
        m_app->typeText(QStringLiteral("Sphinx of black quartz"));
        // Saves by the keyboard instead of the button; the editor closes itself here as well.
        QTest::keyClick(&m_app->window(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(m_app->waitForPageCount(1));
        // The name previewText is used by the other cards too, so the search is limited to this
        // card.
        QQuickItem *preview =
            m_app->find(QStringLiteral("previewText"), m_app->find(QStringLiteral("fontCell_aBeeZee")));
        QCOMPARE(preview->property("text").toString(), QStringLiteral("Sphinx of black quartz"));
    }

    // Tab goes from field to field in order, and back with Shift+Tab, keeping what was typed.
    void tabGoesFromFieldToFieldKeepingTheText()
    {
        openEditor();
        // No field has been clicked: the editor is expected to put the focus here by itself.
        QTRY_VERIFY(field("exampleTextField")->hasActiveFocus());
        // The caret goes to the end first, so the typed letter follows the default text's last
        // word and gives "dog.x". A Tab taken as text would stand after the x and fail the check.
        QTest::keyClick(&m_app->window(), Qt::Key_End);
        m_app->typeText(QStringLiteral("x"));
        QTest::keyClick(&m_app->window(), Qt::Key_Tab);
        QVERIFY(fieldText("exampleTextField").endsWith(QStringLiteral("dog.x")));
        QStringList reached;
        // Other items may take the focus between the two fields, so up to four presses are
        // allowed, and the names passed on the way are kept for the failure message. The loop ends
        // as soon as the body has the focus, so no Tab is sent into it.
        for (int press = 0; press < 4 && !field("pairingSubField")->hasActiveFocus(); ++press) {
            QQuickItem *focused = m_app->window().activeFocusItem();
            reached.append(focused ? focused->objectName() : QString());
            QTest::keyClick(&m_app->window(), Qt::Key_Tab);
        }
        QVERIFY2(field("pairingSubField")->hasActiveFocus(), qPrintable(reached.join(u',')));
        QVERIFY2(reached.contains(QStringLiteral("pairingTitleField")), qPrintable(reached.join(u',')));
        // A single step back from the body must land on the title field.
        QTest::keyClick(&m_app->window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(field("pairingTitleField")->hasActiveFocus());
        QCOMPARE(fieldText("pairingSubField"), properties().pairingSubText());
    }

    void pairingBodyTakesLineBreaksAndScrollsBeyondTenLines()
    {
        openEditor();
        QQuickItem *body = field("pairingSubField");
        m_app->click(body);
        // With the default text selected, the first typed letter replaces it, and the count of
        // breaks below starts from nothing.
        QTest::keySequence(&m_app->window(), QKeySequence::SelectAll);
        // Return follows each of the 14 lines, so the text ends with 14 breaks and an empty
        // fifteenth line.
        for (int line = 0; line < 14; ++line) {
            m_app->typeText(QStringLiteral("line %1").arg(line));
            QTest::keyClick(&m_app->window(), Qt::Key_Return);
        }
        QCOMPARE(body->property("text").toString().count(u'\n'), 14);
        // The text item lies some levels inside its scroll view, so the parents are climbed until
        // one has that class.
        QQuickItem *scroll = body->parentItem();
        while (scroll && !scroll->inherits("QQuickScrollView"))
            scroll = scroll->parentItem();
        QVERIFY(scroll);
        // The view has stopped growing once it is lower than the text it holds; the layout may
        // need a moment to get there.
        QTRY_VERIFY(scroll->height() < body->implicitHeight());
        const qreal tenLines = scroll->height();
        m_app->typeText(QStringLiteral("one more"));
        QCOMPARE(scroll->height(), tenLines);
    }

    void textsAreStoredExactlyAsTypedAcrossARestart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("markup") << QStringLiteral("<b>Bold?</b> <img src=\"http://127.0.0.1:9/beacon.png\"> &amp; %1");
        QTest::newRow("right to left and emoji") << QStringLiteral("שלום עולם 👋🏽 done");
        // With the body's second line, as long as a text may be.
        QTest::newRow("a page of text") << QString(2000 - 12, u'x');
    }

    void textsAreStoredExactlyAsTypedAcrossARestart()
    {
        QFETCH(QString, text);
        openEditor();
        // Texts go in whole, as a paste would; the field keeps what it is given.
        field("exampleTextField")->setProperty("text", text);
        field("pairingTitleField")->setProperty("text", text);
        // The break and the two words make 12 characters, so the longest row comes to 1988 + 12 =
        // 2000, exactly the limit.
        field("pairingSubField")->setProperty("text", text + QStringLiteral("\nsecond line"));
        leave("saveButton");
        QCOMPARE(properties().exampleText(), text);
        // The probe's answer covers the three fields at once, as read by a process that shares no
        // memory with this one.
        QCOMPARE(textsAfterRestart(), (QStringList{text, text, text + QStringLiteral("\nsecond line")}));
    }

    void aLongerTextIsCutToTheLengthAndTheFieldSaysSo()
    {
        // A pasted text, or one stored by an older version.
        const QString word(200000, u'w');
        // Set past the editor, so that the field meets an overlong text when it opens; the example
        // field gets its own while open, further down.
        properties().setPairingSubText(word);
        openEditor();
        // Shown for these two fields now, the note would be wrong: their texts are still short.
        for (const char *name : {"exampleTextField", "pairingTitleField"})
            QVERIFY(!m_app->find(QString::fromLatin1(name) + QStringLiteral("LengthNote"))->isVisible());
        QCOMPARE(fieldText("pairingSubField").size(), 2000);
        field("exampleTextField")->setProperty("text", word);
        QCOMPARE(fieldText("exampleTextField").size(), 2000);
        for (const char *name : {"exampleTextFieldLengthNote", "pairingSubFieldLengthNote"})
            QTRY_VERIFY(m_app->find(QString::fromLatin1(name))->isVisible());
        leave("saveButton");
        QCOMPARE(properties().exampleText(), word.left(2000));
        QCOMPARE(stored("pairingExampleSubText"), word.left(2000));
    }

    void previewsOfAnyTextAreBounded()
    {
        // One word of 200,000 characters, as an older version let the user store: every card
        // draws its first 2,000 and an ellipsis, and laying out the screen takes moments, not the
        // seconds per card it took to lay out the whole word.
        const QString word(200000, u'w');
        QElapsedTimer clock;
        // Started before the text is set and read after the grab, which renders the window, so the
        // time includes laying out the previews.
        clock.start();
        properties().setExampleText(word);
        m_app->window().grabWindow();
        const qint64 elapsed = clock.elapsed();
        const QList<QQuickItem *> previews = m_app->findAll(QStringLiteral("previewText"));
        QVERIFY(!previews.isEmpty());
        for (QQuickItem *preview : previews) {
            const QString shown = preview->property("text").toString();
            // 2000 characters of the word and one for the ellipsis.
            QCOMPARE(shown.size(), 2001);
            QVERIFY(shown.endsWith(QChar(0x2026)));
        }
        qInfo("a screenful of previews laid out in %lld ms", elapsed);
        QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
    }
};

int main(int argc, char **argv)
{
    // Decided before the test framework sees the arguments, since the flag is none of its options.
    if (argc >= 2 && qstrcmp(argv[1], probeFlag) == 0)
        runProgramProbe(argc, argv, printTexts);
    return runTests<ExampleTextEditorTest>(argc, argv);
}
#include "example_text_editor_test.moc"
