// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen's state without a window, on the parts of a fresh application and a version
// query of its own: what its rows read and when, the integer-size rule it stores, and its list of
// other apps, which keeps the item-model contract through every change.
#include "letterwell_application.h"
#include "maker/maker_site.h"
#include "platform/platform_services.h"
#include "settings/settings_page_state.h"
#include "state/settings.h"
#include "test_application.h"
#include "test_environment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// With these fixed answers the tests can compare whole strings: 2.1.0 and 7 read as "2.1.0 (7)" in
// the version row, and 2.1.0 goes into the mail subject.
class FixedVersion : public ApplicationVersionQuery {
public:
    QString version() const override { return QStringLiteral("2.1.0"); }
    QString buildNumber() const override { return QStringLiteral("7"); }
};

// Sets the title and the line under it; any other field keeps its default.
OtherApp app(const QString &title)
{
    OtherApp entry;
    entry.title = title;
    entry.desc = title + QStringLiteral(" in a line");
    return entry;
}

} // namespace

class SettingsStateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApplication> m_fixture;
    FixedVersion m_version;

    // Needs the fixture that init() opens. Tests declare the result before the state that uses it,
    // so the state is destroyed first.
    std::unique_ptr<SettingsSources> makeSources() const
    {
        return std::make_unique<SettingsSources>(m_fixture->application().settings(),
                                                 m_fixture->application().otherApps(), m_version,
                                                 m_fixture->application().makerSite());
    }

private slots:
    // If this check fails, Qt Test skips the test function, so no test dereferences a null
    // fixture.
    void init()
    {
        m_fixture = TestApplication::open();
        QVERIFY(m_fixture);
    }

    // Runs once the test's locals are gone, so the sources go before the application whose parts
    // they were given.
    void cleanup() { m_fixture.reset(); }

    void rowsShowTheStoredAppsAtOnceAndTheVersionATurnLater()
    {
        m_fixture->application().setMakerSite(
            {QStringLiteral("https://maker.example/app"), QStringLiteral("dev@example.org")});
        // Stored before the state exists, so the row checked below can only come from what was
        // stored.
        m_fixture->application().settings().setOtherApps(
            QStringLiteral(R"([{"title":"Stored","desc":"One","image":""}])"));
        const auto sources = makeSources();
        SettingsPageState state;
        // Without a QML engine the test makes its calls by hand in the engine's order: begin, set
        // properties, complete.
        state.classBegin();
        state.setSources(sources.get());
        state.componentComplete();

        QCOMPARE(state.appsModel().rowCount(), 1);
        QCOMPARE(state.appsModel().apps().first().title, QStringLiteral("Stored"));
        QCOMPARE(state.siteUrl(), QStringLiteral("https://maker.example/app/"));
        QCOMPARE(state.developerMail(), QStringLiteral("dev@example.org"));
        // Both version parts are still empty, which leaves the space and the brackets.
        QCOMPARE(state.versionText(), QStringLiteral(" ()"));

        // Attached after componentComplete(), the spy catches the signal only because it is
        // emitted later, from the event loop that wait() runs.
        QSignalSpy versionChanged(&state, &SettingsPageState::versionChanged);
        QVERIFY(versionChanged.wait());
        QCOMPARE(state.versionText(), QStringLiteral("2.1.0 (7)"));
        QCOMPARE(QUrl(state.contactMail()).query(QUrl::FullyDecoded), QStringLiteral("subject=Letterwell 2.1.0 macos"));
    }

    void integerSizeRuleIsStoredAndSignalledOnlyOnChange()
    {
        const auto sources = makeSources();
        SettingsPageState state;
        state.setSources(sources.get());
        QSignalSpy changed(&state, &SettingsPageState::intFontSizeChanged);
        // From the initial false, the first true is a change, the second is none and false is one
        // again: three calls, two signals.
        for (const bool on : {true, true, false}) {
            state.setIntFontSize(on);
            QCOMPARE(state.intFontSize(), on);
            QCOMPARE(m_fixture->application().settings().intFontSize(), on);
        }
        QCOMPARE(changed.size(), 2);
    }

    void withoutSourcesTheStateIsInert()
    {
        SettingsPageState state;
        state.classBegin();
        state.componentComplete();
        state.setIntFontSize(true);
        // Lets events already queued run, so late work would show in the checks below.
        QTest::qWait(0);
        QCOMPARE(state.appsModel().rowCount(), 0);
        QVERIFY(!state.intFontSize());
        QVERIFY(!m_fixture->application().settings().intFontSize());
        QCOMPARE(state.versionText(), QStringLiteral(" ()"));
        QCOMPARE(state.contactMail(), QString());
    }

    void otherAppsModelKeepsTheModelContract()
    {
        OtherAppsModel model;
        // Attached before the first change, it checks the model at its signals and reports a
        // breach as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The row count goes 0, 2, 1, 0, 3, which covers filling, shrinking, emptying and
        // refilling.
        model.setApps({app(QStringLiteral("One")), app(QStringLiteral("Two"))});
        model.setApps({app(QStringLiteral("Three"))});
        model.setApps({});
        model.setApps({app(QStringLiteral("Four")), app(QStringLiteral("Five")), app(QStringLiteral("Six"))});
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(2), OtherAppsModel::TitleRole).toString(), QStringLiteral("Six"));
    }
};

LETTERWELL_TEST_MAIN(SettingsStateTest)
#include "settings_state_test.moc"
