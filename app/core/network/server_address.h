// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The base address of a server the program talks to (the font file server, the maker's server),
// as a build setting that an environment variable may replace at run time.

// The base address a value names, without trailing slash; nothing unless it is a complete http or
// https address with a host and without user information, query or fragment (which would end up
// in every address made from it).
std::optional<QString> usableServerBase(const QString &value);

struct ServerChoice {
    // The base address to use: the environment's value when it is set and usable, the build
    // setting when it is unset, and nothing (no server) when it is set but refused, so that a
    // mistyped private mirror never sends requests to the public server instead.
    QString base;
    // The environment's value when it was set but refused; null otherwise.
    QString refused;
};

// Chooses between the environment variable `variable` and the build setting `built` (taken as it
// is). An unset or empty variable leaves the build setting; a refused one leaves no server.
ServerChoice chooseServerBase(const char *variable, const QString &built);

// Names a refused value in one line on standard error, with control characters written as \xNN.
void warnRefusedServer(const char *variable, const ServerChoice &choice);

// The address a text names when it is a complete http or https address with a host and without
// user name or password (read as tolerantly as a browser's address bar does); nothing otherwise.
std::optional<QUrl> webAddress(const QString &text);
