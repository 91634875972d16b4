#pragma once

#include <QString>
#include <QUrl>

// The base address of the Google Fonts file server: the build setting LETTERWELL_FONT_SERVER,
// replaced at run time by the environment variable of the same name when that holds an http or
// https address (tests and private mirrors). No trailing slash.
QString fontServerBase();

// The full address of a file, given its address relative to the server ("/s/...").
QUrl fontFileUrl(const QString &serverBase, const QString &address);
