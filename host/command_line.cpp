// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "build_config.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

constexpr int usageError = 2;

const char helpText[] = "Usage: letterwell [OPTION]\n"
                        "Browse the font families of Google Fonts in your own example text, and copy\n"
                        "the code that applies one.\n"
                        "\n"
                        "  -h, --help     show this help and exit\n"
                        "  -v, --version  show the version and exit\n"
                        "\n"
                        "Qt's own options (-platform, -display, ...) are understood too.\n"
                        "Letterwell runs once per user: starting it again brings its window to the front.\n";

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};

    explicit Parser(const QStringList &arguments, bool *parsed = nullptr)
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        const bool ok = parser.parse(arguments);
        if (parsed)
            *parsed = ok;
    }
};

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

std::optional<int> answerInformationOptions(const QStringList &arguments)
{
    // Qt's own options are not known yet and make the parse fail; the two asked about are still
    // found among them.
    const Parser command(arguments);
    if (command.parser.isSet(command.help)) {
        print(stdout, QString::fromLatin1(helpText));
        return 0;
    }
    if (command.parser.isSet(command.version)) {
        print(stdout, QStringLiteral("Letterwell %1\n").arg(QLatin1String(LETTERWELL_VERSION)));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> refuseOtherArguments(const QStringList &arguments)
{
    bool parsed = false;
    const Parser command(arguments, &parsed);
    QString reason;
    if (!parsed)
        reason = command.parser.errorText();
    else if (!command.parser.positionalArguments().isEmpty())
        reason = QStringLiteral("unexpected argument '%1'").arg(command.parser.positionalArguments().constFirst());
    if (reason.isEmpty())
        return std::nullopt;
    print(stderr, QStringLiteral("letterwell: %1\nTry 'letterwell --help' for more information.\n").arg(reason));
    return usageError;
}
