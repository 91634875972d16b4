// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font server's address from the environment: which values are taken, and the line that
// names a refused one, which leaves the run without a font server.
#include "fonts/font_server.h"
#include "test_environment.h"

#include <QProcess>

#include <cstdio>

namespace {

const char *printFlag = "--print-server";

// Asks for the server twice, as a program may, and prints what it got.
int printServer()
{
    for (int i = 0; i < 2; ++i)
        std::printf("%s\n", qUtf8Printable(fontServerBase()));
    return 0;
}

} // namespace

class FontServerTest : public QObject {
    Q_OBJECT

    QString m_self;

public:
    FontServerTest() : m_self(QCoreApplication::applicationFilePath()) {}

private slots:
    void onlyPlainWebAddressesAreTaken_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("taken"); // null: refused
        QTest::newRow("mirror") << "http://127.0.0.1:8123"
                                << "http://127.0.0.1:8123";
        QTest::newRow("https with a folder") << "https://mirror.example/fonts/"
                                             << "https://mirror.example/fonts";
        QTest::newRow("query") << "https://mirror.example/?token=1" << QString();
        QTest::newRow("empty query") << "https://mirror.example/?" << QString();
        QTest::newRow("fragment") << "https://mirror.example/#x" << QString();
        QTest::newRow("user") << "https://user@mirror.example" << QString();
        QTest::newRow("user and password") << "https://user:secret@mirror.example" << QString();
        QTest::newRow("ftp") << "ftp://mirror.example" << QString();
        QTest::newRow("file") << "file:///etc" << QString();
        QTest::newRow("no scheme") << "127.0.0.1:8123" << QString();
        QTest::newRow("no host") << "http://" << QString();
        QTest::newRow("space") << "http://mirror example" << QString();
    }
    void onlyPlainWebAddressesAreTaken()
    {
        QFETCH(QString, value);
        QFETCH(QString, taken);
        QCOMPARE(usableFontServer(value).value_or(QString()), taken);
    }

    void refusedValueIsNamedOnceOnStandardError_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("refused");
        QTest::newRow("usable") << "http://127.0.0.1:8123" << false;
        QTest::newRow("query") << "https://mirror.example/?token=1" << true;
        QTest::newRow("user") << "https://user:secret@mirror.example" << true;
        QTest::newRow("not an address") << "mirror.example" << true;
        QTest::newRow("line break") << "http://mirror.example/\nnext" << true;
    }
    void refusedValueIsNamedOnceOnStandardError()
    {
        QFETCH(QString, value);
        QFETCH(bool, refused);
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LETTERWELL_FONT_SERVER"), value);
        probe.setProcessEnvironment(environment);
        probe.start(m_self, {QLatin1String(printFlag)});
        QVERIFY(probe.waitForFinished(10000));
        // A refused value leaves no server at all, never the public one.
        const QString used = refused ? QString() : value;
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), used + u'\n' + used + u'\n');
        const QStringList lines = QString::fromUtf8(probe.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        if (!refused) {
            QCOMPARE(lines, QStringList());
            return;
        }
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(QStringLiteral("LETTERWELL_FONT_SERVER")), qPrintable(lines[0]));
        QVERIFY2(lines[0].contains(QString(value).replace(u'\n', QStringLiteral("\\x0a"))), qPrintable(lines[0]));
    }
};

int main(int argc, char **argv)
{
    if (argc >= 2 && qstrcmp(argv[1], printFlag) == 0)
        return printServer();
    return runTests<FontServerTest>(argc, argv);
}

#include "font_server_test.moc"
