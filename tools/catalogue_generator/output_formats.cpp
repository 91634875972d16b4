// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output_formats.h"

#include "catalogue/language_table.h"
#include "catalogue/script_ranges.h"

#include <QLocale>
#include <QMap>
#include <QTextStream>

#include <algorithm>

namespace {

// A JSON string literal; text outside ASCII stays UTF-8, control characters are escaped.
QByteArray jsonString(const QString &text)
{
    QByteArray literal = "\"";
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20) {
            literal += "\\u00" + QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
            literal += c;
        }
    }
    return literal + '"';
}

QByteArray jsonStringArray(const QStringList &texts)
{
    QByteArrayList literals;
    for (const QString &text : texts)
        literals.append(jsonString(text));
    return '[' + literals.join(',') + ']';
}

// A number as JSON writes it, in its shortest exact form: 100, 62.5, 0.1.
QByteArray jsonNumber(double value) { return QByteArray::number(value, 'g', QLocale::FloatingPointShortest); }

QByteArray axesJson(const QList<FontAxis> &axes)
{
    QByteArrayList literals;
    for (const FontAxis &axis : axes) {
        literals.append("{\"tag\":" + jsonString(axis.tag) + ",\"min\":" + jsonNumber(axis.min)
                        + ",\"max\":" + jsonNumber(axis.max) + ",\"default\":" + jsonNumber(axis.defaultValue)
                        + ",\"step\":" + jsonNumber(axis.step) + '}');
    }
    return '[' + literals.join(',') + ']';
}

bool breaksLine(const QString &text) { return text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r'); }

QByteArray recordJson(const FontInfo &info)
{
    QByteArrayList members;
    const auto text = [&](const char *key, const QString &value) {
        if (!value.isNull())
            members.append(jsonString(QLatin1String(key)) + ':' + jsonString(value));
    };
    const auto list = [&](const char *key, const std::optional<QStringList> &value) {
        if (value)
            members.append(jsonString(QLatin1String(key)) + ':' + jsonStringArray(*value));
    };
    text("name", info.name);
    text("method", info.method);
    text("url", info.url);
    if (info.popularity)
        members.append("\"popularity\":" + QByteArray::number(*info.popularity));
    text("license", info.license);
    text("category", info.category);
    list("coverage", info.coverage);
    list("designers", info.designers);
    list("pairings", info.pairings);
    list("variants", info.variants);
    list("subsets", info.subsets);
    text("lastModified", info.lastModified);
    if (!info.inFlutterPackage)
        members.append("\"inFlutterPackage\":false");
    text("flutterPackageRemovedIn", info.flutterPackageRemovedIn);
    if (info.axes)
        members.append("\"axes\":" + axesJson(*info.axes));
    return '{' + members.join(',') + '}';
}

// A C++ string literal for UTF-8 source text.
QByteArray cppString(const QString &text)
{
    QByteArray literal = text.toUtf8();
    literal.replace('\\', "\\\\").replace('"', "\\\"");
    return "QStringLiteral(\"" + literal + "\")";
}

// The definition of a function that returns a list of texts, one a line.
QByteArray textListFunction(const QByteArray &name, const QStringList &texts)
{
    QByteArray source = "const QStringList &" + name
        + "()\n"
          "{\n"
          "    static const QStringList list{\n";
    for (const QString &text : texts)
        source += "        " + cppString(text) + ",\n";
    return source
        + "    };\n"
          "    return list;\n"
          "}\n";
}

} // namespace

QByteArray catalogueJson(const std::vector<FontInfo> &records)
{
    QByteArrayList lines;
    for (const FontInfo &info : records)
        lines.append(recordJson(info));
    return "{\"items\":[\n" + lines.join(",\n") + "\n]}\n";
}

std::optional<QByteArray> fontManifest(const QList<SourceFamily> &families, const QString &serverBase)
{
    QByteArray manifest;
    for (const SourceFamily &family : families) {
        if (breaksLine(family.name)) {
            QTextStream(stderr) << "family name unfit for the manifest: " << family.name << '\n';
            return std::nullopt;
        }
        manifest += family.name.toUtf8();
        for (const auto &[key, address] : family.files) {
            if (!address.startsWith(serverBase) || breaksLine(key) || key.contains(u'=') || breaksLine(address)) {
                QTextStream(stderr) << "file unfit for the manifest: " << family.name << ' ' << key << ' ' << address
                                    << '\n';
                return std::nullopt;
            }
            manifest += '\t' + key.toUtf8() + '=' + address.mid(serverBase.size()).toUtf8();
        }
        manifest += '\n';
    }
    return manifest;
}

// The one cut of a family the service serves without a Unicode range: its file holds every
// character of the family.
const QString wholeFamilyCut = QStringLiteral("fallback");

std::optional<QByteArray> variableFileManifest(const QList<SourceFamily> &families, const VariableFacts &facts,
                                               const SubsetRanges &ranges, const QString &serverBase)
{
    QByteArray manifest;
    for (const SourceFamily &family : families) {
        const auto variable = facts.families.constFind(family.name);
        if (variable == facts.families.cend())
            continue;
        QByteArray line;
        for (const VariableFile &file : variable->files) {
            if (!ranges.contains(file.subset) && file.subset != wholeFamilyCut)
                continue;
            if (!file.address.startsWith(serverBase) || breaksLine(file.subset) || file.subset.contains(u'=')
                || file.subset.contains(u':') || breaksLine(file.address) || breaksLine(family.name)) {
                QTextStream(stderr) << "variable file unfit for the manifest: " << family.name << ' ' << file.subset
                                    << ' ' << file.address << '\n';
                return std::nullopt;
            }
            line += '\t' + QByteArray(file.italic ? "italic:" : "") + file.subset.toUtf8() + '='
                + file.address.mid(serverBase.size()).toUtf8();
        }
        if (!line.isEmpty())
            manifest += family.name.toUtf8() + line + '\n';
    }
    return manifest;
}

QByteArray axisRegistrySource(const QList<RegisteredAxis> &registry, const std::vector<FontInfo> &records)
{
    QMap<QString, int> families;
    for (const FontInfo &info : records) {
        for (const FontAxis &axis : info.axes.value_or(QList<FontAxis>()))
            ++families[axis.tag];
    }
    QStringList axes;
    for (auto it = families.cbegin(); it != families.cend(); ++it) {
        if (it.value() >= 2)
            axes.append(it.key());
    }
    std::stable_sort(axes.begin(), axes.end(),
                     [&](const QString &a, const QString &b) { return families[a] > families[b]; });
    QByteArray source = "// SPDX-FileCopyrightText: 2026 The Letterwell developers\n"
                        "// SPDX-License-Identifier: GPL-3.0-or-later\n"
                        "// Generated by tools/catalogue_generator from data/catalogue: do not edit.\n"
                        "// The Google Fonts axis registry, by tag.\n"
                        "// clang-format off\n"
                        "\n"
                        "#include \"catalogue/axis_registry.h\"\n"
                        "\n"
                        "const QList<RegisteredAxis> &axisRegistry()\n"
                        "{\n"
                        "    static const QList<RegisteredAxis> registry{\n";
    for (const RegisteredAxis &axis : registry) {
        source += "        {" + cppString(axis.tag) + ", " + cppString(axis.name) + ",\n         "
            + cppString(axis.description) + "},\n";
    }
    source += "    };\n"
              "    return registry;\n"
              "}\n"
              "\n";
    source += textListFunction("catalogueAxes", axes);
    return source;
}

std::optional<QByteArray> scriptRangesText(const SubsetRanges &ranges, const QStringList &subsets)
{
    QByteArray text;
    QStringList sorted = subsets;
    sorted.sort();
    for (const QString &subset : std::as_const(sorted)) {
        const QString list = ranges.value(subset);
        if (list.isEmpty() || subset.contains(u'\t') || subset.contains(u'\n') || list.contains(u'\n')) {
            QTextStream(stderr) << "no Unicode ranges for the script subset " << subset << '\n';
            return std::nullopt;
        }
        text += subset.toUtf8() + '\t' + list.toUtf8() + '\n';
    }
    if (!ScriptRanges::fromText(text)) {
        QTextStream(stderr) << "Unicode ranges the program cannot read\n";
        return std::nullopt;
    }
    return text;
}

std::optional<QByteArray> languagesText(const std::vector<Language> &languages)
{
    const auto breaksLine = [](const QString &text) {
        return text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r');
    };
    QByteArray text;
    for (const Language &language : languages) {
        if (breaksLine(language.code + language.name + language.autonym + language.exemplars + language.sample)) {
            QTextStream(stderr) << "the language " << language.code << " has a text the table cannot hold\n";
            return std::nullopt;
        }
        const QByteArray direction = language.sample.isEmpty() ? QByteArray() : language.rightToLeft ? "rtl" : "ltr";
        text += language.code.toUtf8() + '\t' + language.name.toUtf8() + '\t' + language.autonym.toUtf8() + '\t'
            + direction + '\t' + language.exemplars.toUtf8() + '\t' + language.sample.toUtf8() + '\n';
    }
    const std::optional<LanguageTable> read = LanguageTable::fromText(text);
    if (!read || read->languages().size() != languages.size()) {
        QTextStream(stderr) << "a language table the program cannot read\n";
        return std::nullopt;
    }
    return text;
}

QByteArray designerListSource(const QStringList &designers)
{
    QByteArray source = "// SPDX-FileCopyrightText: 2026 The Letterwell developers\n"
                        "// SPDX-License-Identifier: GPL-3.0-or-later\n"
                        "// Generated by tools/catalogue_generator from data/catalogue: do not edit.\n"
                        "// The designers with the most families in the catalogue, most families first.\n"
                        "\n"
                        "#include \"catalogue/generated.h\"\n"
                        "\n";
    source += textListFunction("designerList", designers);
    return source;
}
