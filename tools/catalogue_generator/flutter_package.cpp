// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flutter_package.h"

#include <QFile>
#include <QSet>
#include <QTextStream>

namespace {

const QString listPrefix = QStringLiteral("flutter-google-fonts-");
const QString listSuffix = QStringLiteral(".tsv");
const QString removalsFile = QStringLiteral("flutter-google-fonts-removals.tsv");

// family -> second field of every line of a two-column list; nothing when the file cannot be read
// or a line does not fit.
std::optional<QHash<QString, QString>> readTwoColumns(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << path << ": " << file.errorString() << '\n';
        return std::nullopt;
    }
    QHash<QString, QString> values;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).remove(u'\r');
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        const auto complain = [&](const char *problem) {
            QTextStream(stderr) << path << ':' << i + 1 << ": " << problem << ": " << line << '\n';
        };
        if (fields.size() != 2 || fields[0].isEmpty() || fields[1].isEmpty()) {
            complain("expected a family and a value separated by a tab");
            return std::nullopt;
        }
        if (values.contains(fields[0])) {
            complain("family listed twice");
            return std::nullopt;
        }
        values.insert(fields[0], fields[1]);
    }
    return values;
}

} // namespace

std::optional<FlutterPackage> readFlutterPackage(const QDir &folder)
{
    const QStringList lists = folder.entryList({listPrefix + u"[0-9]*"_qs + listSuffix}, QDir::Files);
    if (lists.size() != 1) {
        QTextStream(stderr) << folder.path() << ": expected one Flutter package list " << listPrefix << "<version>"
                            << listSuffix << ", found " << (lists.isEmpty() ? u"none"_qs : lists.join(u", "_qs))
                            << '\n';
        return std::nullopt;
    }
    const auto methods = readTwoColumns(folder.filePath(lists.first()));
    const auto removedIn = readTwoColumns(folder.filePath(removalsFile));
    if (!methods || !removedIn)
        return std::nullopt;
    const QString version = lists.first().mid(listPrefix.size()).chopped(listSuffix.size());
    return FlutterPackage{version, *methods, *removedIn};
}

QStringList methodMismatches(const std::vector<FontInfo> &records, const FlutterPackage &package)
{
    QStringList mismatches;
    for (const FontInfo &info : records) {
        const auto method = package.methods.constFind(info.name);
        if (method != package.methods.cend() && *method != info.method)
            mismatches.append(info.name + u": "_qs + info.method + u" here, "_qs + *method + u" in the package"_qs);
    }
    return mismatches;
}

void markFlutterPackageFamilies(std::vector<FontInfo> &records, const FlutterPackage &package)
{
    QSet<QString> lacking;
    for (FontInfo &info : records) {
        if (package.methods.contains(info.name))
            continue;
        info.inFlutterPackage = false;
        info.flutterPackageRemovedIn = package.removedIn.value(info.name);
        lacking.insert(info.name);
        if (info.flutterPackageRemovedIn.isEmpty())
            QTextStream(stderr) << "not in google_fonts " << package.version << ", no release named in " << removalsFile
                                << ": " << info.name << '\n';
    }
    for (auto it = package.removedIn.cbegin(); it != package.removedIn.cend(); ++it) {
        if (!lacking.contains(it.key()))
            QTextStream(stderr) << removalsFile << " names a family that google_fonts " << package.version
                                << " offers or the catalogue lacks: " << it.key() << '\n';
    }
}
