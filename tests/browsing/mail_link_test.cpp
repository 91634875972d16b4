#include "platform/platform_services.h"
#include "recording_link_opener.h"
#include "test_environment.h"
#include "util/launch_url.h"

// Mail addresses reach the mail program with the message's own fields only: a server-sent
// address cannot make it attach a file or set other headers.
class MailLinkTest : public QObject {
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

    void onlyMessageFieldsAreKept_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened"); // null: nothing opened
        QTest::newRow("plain") << "mailto:hello@letterwell.app" << "mailto:hello@letterwell.app";
        QTest::newRow("subject and body") << "mailto:hello@letterwell.app?subject=Letterwell%201.0&body=Hi%21"
                                          << "mailto:hello@letterwell.app?subject=Letterwell%201.0&body=Hi%21";
        QTest::newRow("attachment") << "mailto:x@y.org?attach=/home/me/.ssh/id_rsa"
                                    << "mailto:x@y.org";
        QTest::newRow("attachment among kept fields")
            << "mailto:x@y.org?Attach=%2Fetc%2Fpasswd&SUBJECT=Hi&cc=a@b.org&bcc=c@d.org&x-mailer=1&attachment=f"
            << "mailto:x@y.org?subject=Hi&cc=a@b.org&bcc=c@d.org";
        QTest::newRow("an encoded field inside the body stays text")
            << "mailto:x@y.org?body=x%26attach%3D%2Fetc%2Fpasswd" << "mailto:x@y.org?body=x%26attach%3D%2Fetc%2Fpasswd";
        QTest::newRow("fragment") << "mailto:x@y.org?subject=Hi#attach=/etc/passwd" << "mailto:x@y.org?subject=Hi";
        QTest::newRow("query hidden in the address") << "mailto:x@y.org%3Fattach=/etc/passwd" << QString();
        QTest::newRow("web address with a query") << "https://example.org/?attach=1" << "https://example.org/?attach=1";
    }
    void onlyMessageFieldsAreKept()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        m_opener->opened.clear();
        launchUrlStr(address);
        QTest::qWait(20);
        if (opened.isNull()) {
            QCOMPARE(m_opener->opened, QStringList());
            return;
        }
        QCOMPARE(m_opener->opened, QStringList{QUrl(opened, QUrl::StrictMode).toString()});
    }
};

LETTERWELL_TEST_MAIN(MailLinkTest)
#include "mail_link_test.moc"
