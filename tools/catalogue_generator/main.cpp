// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the shipped catalogue files from the committed source facts:
//   assets/fontlist.json   the catalogue
//   assets/fontfiles.txt   the web-font loader's manifest
//   assets/scriptranges.txt the Unicode ranges of the script subsets the families cover
//   assets/variablefiles.txt the variable families' files, by style and script subset
//   assets/languages.txt   the languages, their characters and samples
//   app/core/catalogue/generated.cpp designerList()
//   app/core/catalogue/axis_registry_table.cpp axisRegistry() and catalogueAxes()
// Usage: catalogue_generator <source tree>. The output depends on the inputs alone.
// Nothing is written when a family's method name differs from the one the Flutter google_fonts
// package gives it: a copied code line would not compile.

#include "designer_ranking.h"
#include "flutter_package.h"
#include "output_formats.h"
#include "pairing_rule.h"
#include "source_facts.h"

#include "catalogue/catalogue_vocabularies.h"
#include "catalogue/font_info.h"
#include "catalogue/method_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace {

const QString fileServer = QStringLiteral("https://fonts.gstatic.com");
const QString specimenPage = QStringLiteral("https://fonts.google.com/specimen/");
constexpr qsizetype designerListSize = 208;

FontInfo catalogueRecord(const SourceFamily &family, const QStringList &pairings, const VariableFacts &variable)
{
    FontInfo info;
    info.name = family.name;
    info.method = familyToMethodName(family.name);
    info.url = specimenPage + QString(family.name).replace(u' ', u'+');
    info.popularity = family.popularityRank;
    info.license = family.license;
    info.category = family.category;
    QStringList coverage;
    for (const QString &subset : family.subsets) {
        if (coverageList().contains(subset))
            coverage.append(subset);
    }
    info.coverage = coverage;
    if (coverage != family.subsets)
        info.subsets = family.subsets;
    info.lastModified = family.lastModified;
    info.designers = family.designers;
    info.pairings = pairings;
    info.variants = family.variants;
    if (const auto it = variable.families.constFind(family.name); it != variable.families.cend())
        info.axes = it->axes;
    return info;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        QTextStream(stderr) << "cannot write " << path << ": " << file.errorString() << '\n';
        return false;
    }
    QTextStream(stdout) << "wrote " << path << '\n';
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: catalogue_generator <source tree>\n";
        return 2;
    }
    const QDir tree(arguments[1]);

    const auto sources = readSourceFamilies(tree.filePath(u"data/catalogue/google-fonts-facts.json"_qs));
    const auto curatedPairs = readCuratedPairs(tree.filePath(u"data/catalogue/curated-pairs.json"_qs));
    const auto flutterPackage = readFlutterPackage(QDir(tree.filePath(u"data/catalogue"_qs)));
    const auto variable = readVariableFacts(tree.filePath(u"data/catalogue/google-fonts-variable.json"_qs));
    const auto languages = readLanguages(tree.filePath(u"data/catalogue/languages.json"_qs));
    if (!sources || !curatedPairs || !flutterPackage || !variable || !languages)
        return 1;
    const auto subsetRanges =
        readSubsetRanges(tree.filePath(u"data/catalogue/subset-unicode-ranges.json"_qs), *languages);
    if (!subsetRanges)
        return 1;

    // A family without designers is an icon font, not a typeface to browse.
    QList<SourceFamily> families;
    for (const SourceFamily &family : *sources) {
        if (!family.designers.isEmpty())
            families.append(family);
    }

    const QList<QStringList> pairings = pairingsForFamilies(families, *curatedPairs);
    std::vector<FontInfo> records;
    records.reserve(size_t(families.size()));
    for (qsizetype i = 0; i < families.size(); ++i)
        records.push_back(catalogueRecord(families[i], pairings[i], *variable));

    const QStringList mismatches = methodMismatches(records, *flutterPackage);
    if (!mismatches.isEmpty()) {
        QTextStream error(stderr);
        error << "method names differ from the Flutter google_fonts package " << flutterPackage->version << ":\n";
        for (const QString &mismatch : mismatches)
            error << "  " << mismatch << '\n';
        return 1;
    }
    markFlutterPackageFamilies(records, *flutterPackage);
    const auto lacking =
        std::count_if(records.cbegin(), records.cend(), [](const FontInfo &info) { return !info.inFlutterPackage; });

    const std::optional<QByteArray> manifest = fontManifest(families, fileServer);
    const std::optional<QByteArray> variableFiles =
        variableFileManifest(families, *variable, *subsetRanges, fileServer);
    QStringList subsets;
    for (const SourceFamily &family : std::as_const(families)) {
        subsets += family.subsets;
        for (const VariableFile &file : variable->families.value(family.name).files) {
            if (subsetRanges->contains(file.subset))
                subsets.append(file.subset);
        }
    }
    subsets.removeDuplicates();
    const std::optional<QByteArray> scriptRanges = scriptRangesText(*subsetRanges, subsets);
    // The information sheet links these designer entries; they belong in the list whatever
    // their number of families.
    const QStringList requiredDesigners{QStringLiteral("Google"), QStringLiteral("Multiple Designers"),
                                        QStringLiteral("NaN")};
    const QStringList designers = rankDesigners(families, requiredDesigners, designerListSize);

    const std::optional<QByteArray> languageTable = languagesText(*languages);

    const bool written = manifest && variableFiles && scriptRanges && languageTable
        && writeFile(tree.filePath(u"assets/fontlist.json"_qs), catalogueJson(records))
        && writeFile(tree.filePath(u"assets/fontfiles.txt"_qs), *manifest)
        && writeFile(tree.filePath(u"assets/scriptranges.txt"_qs), *scriptRanges)
        && writeFile(tree.filePath(u"assets/variablefiles.txt"_qs), *variableFiles)
        && writeFile(tree.filePath(u"assets/languages.txt"_qs), *languageTable)
        && writeFile(tree.filePath(u"app/core/catalogue/generated.cpp"_qs), designerListSource(designers))
        && writeFile(tree.filePath(u"app/core/catalogue/axis_registry_table.cpp"_qs),
                     axisRegistrySource(variable->registry, records));
    const auto variableCount =
        std::count_if(records.cbegin(), records.cend(), [](const FontInfo &info) { return info.axes.has_value(); });
    QTextStream(stdout) << records.size() << " families (" << lacking << " not in google_fonts "
                        << flutterPackage->version << "), " << variableCount << " variable, " << designers.size()
                        << " designers, " << languages->size() << " languages\n";
    return written ? 0 : 1;
}
