// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "renderer_choice.h"
#include "test_environment.h"

// When the program draws with Qt Quick's software renderer: where Mesa is told to rasterise in
// software, unless the user chose a renderer for Qt.
class RendererChoiceTest : public QObject {
    Q_OBJECT

    static constexpr const char *variables[] = {"LIBGL_ALWAYS_SOFTWARE", "QT_QUICK_BACKEND", "QSG_RHI_BACKEND"};

private slots:
    void usersChoiceComesFirst_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<bool>("software");
        QTest::newRow("Mesa in software") << QStringList{"LIBGL_ALWAYS_SOFTWARE=1"} << true;
        QTest::newRow("Mesa in software, Qt Quick's backend chosen")
            << QStringList{"LIBGL_ALWAYS_SOFTWARE=1", "QT_QUICK_BACKEND=rhi"} << false;
        QTest::newRow("Mesa in software, OpenGL chosen")
            << QStringList{"LIBGL_ALWAYS_SOFTWARE=1", "QSG_RHI_BACKEND=opengl"} << false;
    }

    void usersChoiceComesFirst()
    {
        QFETCH(QStringList, settings);
        QFETCH(bool, software);
        for (const QString &setting : settings)
            qputenv(setting.section(u'=', 0, 0).toLatin1(), setting.section(u'=', 1).toLatin1());
        QCOMPARE(choosesSoftwareRenderer(), software);
    }

    void init()
    {
        for (const char *variable : variables)
            qunsetenv(variable);
    }
};

LETTERWELL_TEST_MAIN(RendererChoiceTest)
#include "renderer_choice_test.moc"
