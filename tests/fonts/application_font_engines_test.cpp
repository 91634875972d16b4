// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Engines of application fonts draw as the desktop's fontconfig configuration says for their own
// face and size (antialiasing, hinting), and are made without a match over every installed font. The test runs on a
// configuration of its own: the system's, with rules for a few families and sizes added. The adapter reaches into Qt's
// private font database: on a Qt it was not written for, where Qt makes every engine itself, every test is skipped with
// the reason.
#include "application_font_engines.h"
#include "application_font_list.h"
#include "font_fixtures.h"
#include "fonts/sfnt_renamer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>

#include <atomic>
#include <cmath>

namespace {

std::atomic<int> systemWideMatches{0};

// The system's fonts and rules, then these: a family without antialiasing, one with full hinting,
// and no antialiasing below 10 pixels.
const char *testConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
  </match>
  <match target="font">
    <test name="family"><string>Engine Test Monochrome</string></test>
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="family"><string>Engine Test Hinted</string></test>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
  </match>
  <match target="font">
    <test name="pixelsize" compare="less"><double>10</double></test>
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
)";

// Whether a text in the font, drawn black on white, has pixels of grey.
bool drawsGrey(const QFont &font)
{
    QImage image(240, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(4, 40), QStringLiteral("Letterwell quiz"));
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (const int level = qGray(image.pixel(x, y)); level > 0 && level < 255)
                return true;
        }
    }
    return false;
}

bool isWhole(qreal value) { return std::abs(value - std::round(value)) < 1e-6; }

QFont fontOf(const QString &family, int pixelSize, QFont::HintingPreference hinting = QFont::PreferDefaultHinting)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(hinting);
    return font;
}

} // namespace

// Counts fontconfig's matches over every installed font, made by Qt in this process; the real
// function does the work.
extern "C" FcPattern *FcFontMatch(FcConfig *config, FcPattern *pattern, FcResult *result)
{
    using Match = FcPattern *(*)(FcConfig *, FcPattern *, FcResult *);
    static const auto real = reinterpret_cast<Match>(dlsym(RTLD_NEXT, "FcFontMatch"));
    ++systemWideMatches;
    return real(config, pattern, result);
}

class ApplicationFontEnginesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QList<int> m_added;

    // The fixture font under a family of its own, added as the registry adds its files.
    void addFamily(const QString &family)
    {
        const auto renamed = renameSfntFamily(abeezeeRegular(), family, QStringLiteral("Regular"));
        QFile file(m_folder.filePath(family + QStringLiteral(".ttf")));
        if (!renamed || !file.open(QIODevice::WriteOnly) || file.write(*renamed) != renamed->size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        file.close();
        const int id = ApplicationFontList::add(file.fileName());
        QVERIFY(id >= 0);
        m_added.append(id);
    }

private slots:
    void initTestCase()
    {
        ApplicationFontEngines::install();
        if (!ApplicationFontEngines::installed())
            QSKIP("Qt's private font database is not the one application_font_engines.cpp was written for: "
                  "Qt matches every engine against all installed fonts; port the adapter to this Qt");
        for (const char *family :
             {"Engine Test Plain", "Engine Test Monochrome", "Engine Test Hinted", "Engine Test Counted"})
            addFamily(QString::fromLatin1(family));
    }

    void cleanupTestCase()
    {
        for (const int id : std::as_const(m_added))
            ApplicationFontList::remove(id);
    }

    void enginesFollowTheConfigurationForTheirFaceAndSize_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QFont::HintingPreference>("hinting");
        QTest::addColumn<bool>("antialiased");
        QTest::addColumn<bool>("wholeAdvances");

        const auto byDefault = QFont::PreferDefaultHinting;
        QTest::newRow("the configuration's defaults") << "Engine Test Plain" << 20 << byDefault << true << false;
        QTest::newRow("no antialiasing for a family") << "Engine Test Monochrome" << 20 << byDefault << false << false;
        QTest::newRow("full hinting for a family") << "Engine Test Hinted" << 20 << byDefault << true << true;
        QTest::newRow("no antialiasing at small sizes") << "Engine Test Plain" << 9 << byDefault << false << false;
        QTest::newRow("the font's own hinting preference comes first")
            << "Engine Test Plain" << 20 << QFont::PreferFullHinting << true << true;
    }

    void enginesFollowTheConfigurationForTheirFaceAndSize()
    {
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(QFont::HintingPreference, hinting);
        QFETCH(bool, antialiased);
        QFETCH(bool, wholeAdvances);

        const QFont font = fontOf(family, pixelSize, hinting);
        QCOMPARE(QFontInfo(font).family(), family);
        QCOMPARE(drawsGrey(font), antialiased);
        // Full hinting draws glyphs at whole-pixel advances; slight hinting and none keep the
        // font's own.
        QCOMPARE(isWhole(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Letterwell quiz"))), wholeAdvances);
    }

    void enginesOfAddedFilesNeedNoMatchOverInstalledFonts()
    {
        const int before = systemWideMatches;
        for (const int size : {13, 27, 41})
            QVERIFY(QFontMetricsF(fontOf(QStringLiteral("Engine Test Counted"), size))
                        .horizontalAdvance(QStringLiteral("Letterwell"))
                    > 0);
        QCOMPARE(systemWideMatches - before, 0);
        // An installed font's engine is Qt's own, matched as fontconfig says.
        QVERIFY(QFontMetricsF(fontOf(QStringLiteral("DejaVu Sans"), 33)).horizontalAdvance(QStringLiteral("Letterwell"))
                > 0);
        QVERIFY(systemWideMatches > before);
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    QFile configuration(folder.filePath(QStringLiteral("fonts.conf")));
    if (!configuration.open(QIODevice::WriteOnly) || configuration.write(testConfiguration) < 0)
        qFatal("cannot write the fontconfig configuration");
    configuration.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(configuration.fileName()));
    return runTests<ApplicationFontEnginesTest>(argc, argv);
}

#include "application_font_engines_test.moc"
