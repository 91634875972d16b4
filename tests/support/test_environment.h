// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/freed_memory.h"

#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

// Gives a test process XDG config, cache and runtime folders of its own (in a temporary folder
// removed at exit), a closed port as the font server and as the maker's server, no session bus,
// and the offscreen platform (unless another platform is asked for), before Qt reads any of them.
// With LETTERWELL_TEST_LOCALE set (for example to de_DE.UTF-8) the process runs in that locale.
class TestEnvironment {
public:
    TestEnvironment();
    QString configHome() const;
    QString cacheHome() const;
    QString root() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
};

// The source tree, for fixtures.
QString sourcePath(const QString &relative);

// Runs a test object's functions, as QTEST_MAIN does, in an isolated environment, allocating
// memory as the program does.
template<typename TestClass>
int runTests(int argc, char **argv)
{
    useOneHeapForEveryThread();
    TestEnvironment environment;
    QGuiApplication application(argc, argv);
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

// QTEST_MAIN with an isolated environment.
#define LETTERWELL_TEST_MAIN(TestClass)                                                                                \
    int main(int argc, char **argv) { return runTests<TestClass>(argc, argv); }
