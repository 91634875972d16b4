#include "platform/platform_services.h"
#include "recording_link_opener.h"
#include "test_environment.h"
#include "util/launch_url.h"

// Only web and mail addresses reach the desktop's handler; everything else is dropped quietly.
class LinkOpeningTest : public QObject {
    Q_OBJECT

    RecordingLinkOpener *m_opener = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(openStandardServices());
        auto opener = std::make_unique<RecordingLinkOpener>();
        m_opener = opener.get();
        PlatformServices::replaceLinkOpener(std::move(opener));
    }

    void onlyWebAndMailAddressesAreOpened_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://fonts.google.com/specimen/Open+Sans" << true;
        QTest::newRow("http") << "http://example.org/page?x=1" << true;
        QTest::newRow("mailto with subject") << "mailto:hello@letterwell.app?subject=Letterwell%201.0" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom scheme") << "letterwell-unknown://x" << false;
        QTest::newRow("no scheme") << "fonts.google.com" << false;
        QTest::newRow("web without host") << "https://" << false;
        QTest::newRow("malformed") << "http://exa mple.org" << false;
        QTest::newRow("mail without address") << "mailto:" << false;
    }

    void onlyWebAndMailAddressesAreOpened()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        m_opener->opened.clear();
        launchUrlStr(address);
        QTest::qWait(20);
        QCOMPARE(m_opener->opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(m_opener->opened.first(), QUrl(address).toString());
    }

    void anOpenerThatCannotOpenIsNotAsked()
    {
        class RefusingOpener final : public LinkOpener {
        public:
            bool canOpen(const QUrl &) const override { return false; }
            bool open(const QUrl &) override
            {
                ++opens;
                return true;
            }
            int opens = 0;
        };
        auto refusing = std::make_unique<RefusingOpener>();
        RefusingOpener *opener = refusing.get();
        auto previous = PlatformServices::replaceLinkOpener(std::move(refusing));
        launchUrlStr(QStringLiteral("https://example.org"));
        QTest::qWait(20);
        QCOMPARE(opener->opens, 0);
        PlatformServices::replaceLinkOpener(std::move(previous));
    }
};

LETTERWELL_TEST_MAIN(LinkOpeningTest)
#include "link_opening_test.moc"
