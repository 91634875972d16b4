// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_screen.h"
#include "letterwell_application.h"
#include "platform/preferences_store.h"
#include "state/font_properties.h"
#include "test_environment.h"

#include <QClipboard>
#include <QGuiApplication>

// The toolkit the copy buttons write code for, as a user meets it: chosen on the settings screen,
// kept in the preferences, used by a card's copy button, and reached again from the copy
// confirmation, which offers the change only when the code is not Flutter's.
class CodeForScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScreen> m_app;

    QQuickItem *find(const QString &objectName) const { return m_app->find(objectName); }
    // Presses the card's copy button and returns what reached the clipboard.
    QString copyFromTheCard()
    {
        QGuiApplication::clipboard()->clear();
        m_app->click(m_app->find(QStringLiteral("copyButton"), find(QStringLiteral("fontCell_aBeeZee"))));
        const bool copied = QTest::qWaitFor([] { return !QGuiApplication::clipboard()->text().isEmpty(); });
        return copied ? QGuiApplication::clipboard()->text() : QString();
    }
    // The choice of toolkit lives in the window's overlay only while it is open.
    bool choiceShown() const
    {
        QQuickItem *css = find(QStringLiteral("codeFor_css"));
        return css && css->isVisible();
    }
    QQuickItem *changeButton() const { return find(QStringLiteral("changeCodeForButton")); }

private slots:
    void init()
    {
        m_app = std::make_unique<AppScreen>();
        QVERIFY(m_app->start());
    }

    void cleanup() { m_app.reset(); }

    void copiesCssOnceChosenAndTheConfirmationLeadsBack()
    {
        // Flutter's confirmation is the copied line alone.
        QVERIFY(copyFromTheCard().startsWith(QStringLiteral("GoogleFonts.aBeeZee(")));
        QVERIFY(!changeButton()->isVisible());

        QVERIFY(m_app->openFromDrawer(QStringLiteral("settingsEntry")));
        QQuickItem *row = find(QStringLiteral("codeForRow"));
        QCOMPARE(m_app->find(QStringLiteral("rowValue"), row)->property("text").toString(), QStringLiteral("Flutter"));
        m_app->click(row);
        QTRY_VERIFY(choiceShown());
        m_app->click(find(QStringLiteral("codeFor_css")));
        QTRY_VERIFY(!choiceShown());
        QCOMPARE(m_app->find(QStringLiteral("rowValue"), row)->property("text").toString(), QStringLiteral("CSS"));
        m_app->services().preferences().flush();
        QCOMPARE(m_app->services().preferences().text(QStringLiteral("codeFor")), QStringLiteral("css"));

        m_app->click(find(QStringLiteral("backButton")));
        QVERIFY(m_app->waitForPageCount(1));
        m_app->application().fontProperties().setFontSize(20);
        const QString expected =
            QStringLiteral("@import url('https://fonts.googleapis.com/css2?family=ABeeZee&display=swap');\n"
                           "\n"
                           ".text {\n"
                           "  font-family: 'ABeeZee', sans-serif;\n"
                           "  font-size: 20px;\n"
                           "  font-weight: 400;\n"
                           "  font-style: normal;\n"
                           "}");
        QCOMPARE(copyFromTheCard(), expected);
        // The confirmation of the first copy may still show: the new one replaces it. Code of many
        // lines shows its first four, and the whole of it on demand.
        QQuickItem *bar = find(QStringLiteral("messageBar"));
        QTRY_COMPARE(bar->property("message").toString(), expected + QStringLiteral("\ncopied to clipboard"));
        QQuickItem *text = find(QStringLiteral("messageText"));
        QCOMPARE(text->property("text").toString(),
                 expected.section(u'\n', 0, 3) + QStringLiteral(" \u2026\ncopied to clipboard"));
        const double shortHeight = bar->height();
        m_app->click(find(QStringLiteral("showAllButton")));
        QCOMPARE(text->property("text").toString(), expected + QStringLiteral("\ncopied to clipboard"));
        QVERIFY(bar->height() > shortHeight);
        QCOMPARE(find(QStringLiteral("showAllButton"))->property("text").toString(), QStringLiteral("Show less"));

        QVERIFY(changeButton()->isVisible());
        m_app->click(changeButton());
        QVERIFY(m_app->waitForPageCount(2));
        QCOMPARE(m_app->currentPage()->objectName(), QStringLiteral("settingsPage"));
        QTRY_VERIFY(choiceShown());
        QVERIFY(find(QStringLiteral("codeFor_css"))->property("checked").toBool());
    }
};

LETTERWELL_TEST_MAIN(CodeForScreenTest)
#include "code_for_screen_test.moc"
