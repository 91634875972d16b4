// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The base address of the Google Fonts file server: the build setting LETTERWELL_FONT_SERVER,
// replaced at run time by the environment variable of the same name (tests and private mirrors).
// A value set there that usableFontServer refuses is named in one line on standard error (once
// per run) and the build setting is used. No trailing slash.
QString fontServerBase();

// The base address a value names, without trailing slash; nothing unless it is a complete http or
// https address with a host and without user information, query or fragment (which would end up
// in every file's address).
std::optional<QString> usableFontServer(const QString &value);

// The full address of a file, given its address relative to the server ("/s/...").
QUrl fontFileUrl(const QString &serverBase, const QString &address);
