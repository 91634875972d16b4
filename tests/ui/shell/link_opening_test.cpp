// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording_link_opener.h"
#include "shell/links.h"
#include "test_environment.h"

// Only web and mail addresses reach the desktop's handler; everything else is dropped quietly.
class LinkOpeningTest : public QObject {
    Q_OBJECT

private slots:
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
        // The scheme alone is not enough: a web address also needs a host.
        QTest::newRow("web without host") << "https://" << false;
        QTest::newRow("unencoded space in the path") << "https://example.org/apps/a b.png" << true;
        QTest::newRow("space in the host") << "http://exa mple.org" << false;
        QTest::newRow("mail without address") << "mailto:" << false;
        // User information is refused even when the rest is an ordinary web address. In the next
        // row the text before the @ is only a user name, and the host is example.org.
        QTest::newRow("user and password") << "https://user:pw@example.org/page" << false;
        QTest::newRow("user name disguising the host") << "https://fonts.google.com@example.org/" << false;
    }

    void onlyWebAndMailAddressesAreOpened()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        // Declared before Links, which is built on it, so that it is destroyed after it.
        RecordingLinkOpener opener;
        Links links(opener);
        links.launchUrlStr(address);
        // The opening may come after launchUrlStr has returned, so the comparison is retried. The
        // expected text goes through QUrl as well, which lets the row with the unencoded space
        // match in QUrl's own spelling.
        if (opened)
            QTRY_COMPARE(opener.opened, QStringList{QUrl(address).toString()});
        // Nothing reaches the opener later either: wait for the turn of the event loop it would take.
        QTest::qWait(0);
        QCOMPARE(opener.opened.size(), opened ? 1 : 0);
    }

    // A server-sent mail address cannot make the mail program attach a file or set other headers.
    void mailAddressesKeepOnlyTheMessageFields_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened"); // null: nothing opened
        QTest::newRow("plain") << "mailto:hello@letterwell.app"
                               << "mailto:hello@letterwell.app";
        QTest::newRow("subject and body") << "mailto:hello@letterwell.app?subject=Letterwell%201.0&body=Hi%21"
                                          << "mailto:hello@letterwell.app?subject=Letterwell%201.0&body=Hi%21";
        // With its only field dropped, the address loses the question mark too.
        QTest::newRow("attachment") << "mailto:x@y.org?attach=/home/me/.ssh/id_rsa"
                                    << "mailto:x@y.org";
        // Field names match in any case and come out in lower case, so SUBJECT becomes subject.
        // The kept fields stay in their order.
        QTest::newRow("attachment among kept fields")
            << "mailto:x@y.org?Attach=%2Fetc%2Fpasswd&SUBJECT=Hi&cc=a@b.org&bcc=c@d.org&x-mailer=1&attachment=f"
            << "mailto:x@y.org?subject=Hi&cc=a@b.org&bcc=c@d.org";
        // %26 and %3D are an encoded & and =. Were the query decoded before being split into
        // fields, the body would end at x and an attach field would appear.
        QTest::newRow("an encoded field inside the body stays text")
            << "mailto:x@y.org?body=x%26attach%3D%2Fetc%2Fpasswd"
            << "mailto:x@y.org?body=x%26attach%3D%2Fetc%2Fpasswd";
        QTest::newRow("fragment") << "mailto:x@y.org?subject=Hi#attach=/etc/passwd"
                                  << "mailto:x@y.org?subject=Hi";
        // %3F is an encoded question mark, so this attach belongs to the address itself, not to a
        // query. The whole address is refused, not trimmed; the null QString tells the test to
        // expect no opening.
        QTest::newRow("query hidden in the address") << "mailto:x@y.org%3Fattach=/etc/passwd" << QString();
        // The fields are filtered for mail only; a web address keeps its query, even one named
        // attach.
        QTest::newRow("web address with a query") << "https://example.org/?attach=1"
                                                  << "https://example.org/?attach=1";
    }

    void mailAddressesKeepOnlyTheMessageFields()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        RecordingLinkOpener opener;
        Links links(opener);
        links.launchUrlStr(address);
        QTest::qWait(0);
        // Tests for null, not for empty, as the column marks refusal with a null string. Otherwise
        // the expected address is parsed strictly, so QUrl does not quietly repair a mistyped row.
        if (opened.isNull())
            QCOMPARE(opener.opened, QStringList());
        else
            QCOMPARE(opener.opened, QStringList{QUrl(opened, QUrl::StrictMode).toString()});
    }

    void anOpenerThatCannotOpenIsNotAsked()
    {
        // Counts calls instead of recording addresses. The address used is an ordinary web one
        // that the first test expects to be opened, so here only the answer of canOpen can hold it
        // back.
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
        RefusingOpener opener;
        Links links(opener);
        links.launchUrlStr(QStringLiteral("https://example.org"));
        // Gives a deferred opening its turn of the event loop; without it the count could be zero
        // merely because the call had not come yet.
        QTest::qWait(0);
        QCOMPARE(opener.opens, 0);
    }
};

LETTERWELL_TEST_MAIN(LinkOpeningTest)
#include "link_opening_test.moc"
