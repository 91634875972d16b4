// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glyph caches that Qt Quick's windows keep of the fonts they drew, dropped before a font
// leaves Qt's font list. Only a hardware scene graph keeps such caches, so the test draws on the
// real window (xcb under a virtual X server, with Mesa's OpenGL). The adapter reaches into Qt
// Quick's private scene-graph classes: on a Qt it was not written for, where the windows keep their
// caches as Qt does, every test is skipped with the reason.
#include "font_fixtures.h"
#include "fonts/sfnt_renamer.h"
#include "scene_glyph_caches.h"
#include "test_environment.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

namespace {

// Registers the fixture font under a family of its own.
void addFontOfFamily(const QString &family)
{
    const auto renamed = renameSfntFamily(abeezeeRegular(), family, QStringLiteral("Regular"));
    if (!renamed || QFontDatabase::addApplicationFontFromData(*renamed) < 0)
        qFatal("the fixture cannot be registered as %s", qPrintable(family));
}

} // namespace

class SceneGlyphCachesTest : public QObject {
    Q_OBJECT

    // A window that draws one text in each family with OpenGL, once it has shown its first frame.
    std::unique_ptr<QQuickWindow> drawnWindow(QQmlEngine &engine, const QStringList &families)
    {
        QString texts;
        for (const QString &family : families)
            texts += QStringLiteral("Text { objectName: '%1'; y: %2; font.family: '%1'; text: 'Letterwell' }\n")
                         .arg(family)
                         .arg(texts.count(u'\n') * 30);
        QQmlComponent component(&engine);
        component.setData(("import QtQuick\nWindow { width: 300; height: 200; visible: true\n" + texts + "}").toUtf8(),
                          QUrl());
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        if (!window)
            qFatal("%s", qPrintable(component.errorString()));
        QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
        if (!swapped.wait(10000))
            qFatal("the window shows no frame");
        return window;
    }

private slots:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        addFontOfFamily(QStringLiteral("Caches Kept"));
        addFontOfFamily(QStringLiteral("Caches Dropped"));
    }

    void init()
    {
        if (!SceneGlyphCaches::dropsGlyphCaches())
            QSKIP("Qt Quick's private scene-graph classes are not those scene_glyph_caches.cpp was written for: "
                  "windows keep the glyph caches of released fonts; port the adapter to this Qt");
    }

    void familiesNoTextDrawsLoseTheirCachesTheOthersKeepThem()
    {
        QQmlEngine engine;
        const auto window = drawnWindow(engine, {QStringLiteral("Caches Kept"), QStringLiteral("Caches Dropped")});
        QCOMPARE(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        auto *dropped = window->findChild<QQuickItem *>(QStringLiteral("Caches Dropped"));
        QVERIFY(dropped);
        delete dropped;

        SceneGlyphCaches caches;
        QSignalSpy released(&caches, &SceneGlyphCaches::released);
        QVERIFY(caches.release({QStringLiteral("Caches Kept"), QStringLiteral("Caches Dropped")}));
        QVERIFY(released.wait(10000));
        QCOMPARE(released.first().at(0).toStringList(), QStringList{QStringLiteral("Caches Dropped")});
        QCOMPARE(released.first().at(1).toStringList(), QStringList{QStringLiteral("Caches Kept")});
    }

    void withoutSuchWindowsFamiliesGoAtOnce()
    {
        SceneGlyphCaches caches;
        QSignalSpy released(&caches, &SceneGlyphCaches::released);
        QVERIFY(!caches.release({QStringLiteral("Caches Kept")}));
        QTest::qWait(50);
        QVERIFY(released.isEmpty());
    }
};

LETTERWELL_TEST_MAIN(SceneGlyphCachesTest)
#include "scene_glyph_caches_test.moc"
