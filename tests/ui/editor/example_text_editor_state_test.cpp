// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The example-text editor's rules without a window: saving stores the three texts exactly as
// typed (or cut to the length a field takes) and shows them on the shared display properties, and
// the Reset buttons' defaults are the texts a fresh preferences file starts with.
#include "editor/example_text_editor.h"
#include "letterwell_application.h"
#include "state/font_properties.h"
#include "state/settings.h"
#include "test_application.h"
#include "test_environment.h"

#include <memory>

// Runs an editor built straight on the application's settings and font properties, with no screen.
// What it saves is read back by two routes: a second Settings over the same preferences, and the
// FontProperties the application shares. The fixture holds the application and the services behind
// both routes.
class ExampleTextEditorStateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApplication> m_fixture;

private slots:
    void init()
    {
        // When this check fails, QtTest skips the test function, which is why the tests use
        // m_fixture without checking it.
        m_fixture = TestApplication::open();
        QVERIFY(m_fixture);
    }

    // QtTest calls init() and cleanup() around every data row, so the "empty" row gets its own
    // fixture after "as typed".
    void cleanup() { m_fixture.reset(); }

    void saveStoresAndShowsTheTexts_data()
    {
        const int length = ExampleTextEditor::maximumTextLength;
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("kept");
        // The outer spaces, the tab and the final line break would show up any trimming.
        const QStringList asTyped{QStringLiteral("  Zwölf Boxkämpfer "), QStringLiteral("Title\twith a tab"),
                                  QStringLiteral("Line one\nLine two\n")};
        QTest::newRow("as typed") << asTyped << asTyped;
        QTest::newRow("empty") << QStringList{QString(), QString(), QString()}
                               << QStringList{QString(), QString(), QString()};
        // Five characters over the limit; the one-letter title between the long texts must come
        // through uncut.
        const QString longText(length + 5, u'x');
        const QString cut(length, u'x');
        QTest::newRow("longer than a field takes")
            << QStringList{longText, QStringLiteral("t"), longText} << QStringList{cut, QStringLiteral("t"), cut};
    }
    void saveStoresAndShowsTheTexts()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, kept);
        ExampleTextEditor editor(m_fixture->application().settings(), m_fixture->application().fontProperties());
        editor.save(typed[0], typed[1], typed[2]);

        const Settings stored(m_fixture->services().preferences());
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE((QStringList{stored.exampleText(), stored.pairingExampleTitleText(), stored.pairingExampleSubText()}),
                 kept);
        const FontProperties &shown = m_fixture->application().fontProperties();
        QCOMPARE((QStringList{shown.exampleText(), shown.pairingTitleText(), shown.pairingSubText()}), kept);
    }

    void resetDefaultsAreAFreshFilesTexts()
    {
        const ExampleTextEditor editor(m_fixture->application().settings(), m_fixture->application().fontProperties());
        // Nothing may be saved on this fixture beforehand, or the defaults would be compared with
        // saved texts.
        const Settings fresh(m_fixture->services().preferences());
        QCOMPARE(editor.defaultExampleText(), fresh.exampleText());
        QCOMPARE(editor.defaultPairingTitleText(), fresh.pairingExampleTitleText());
        QCOMPARE(editor.defaultPairingSubText(), fresh.pairingExampleSubText());
    }
};

LETTERWELL_TEST_MAIN(ExampleTextEditorStateTest)
#include "example_text_editor_state_test.moc"
