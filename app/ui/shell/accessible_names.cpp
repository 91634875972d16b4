// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_names.h"

#include <QHash>

namespace {

struct Setting {
    QString label;
    // The label inside a sentence: "Reset title weight".
    QString lowerCase;
};

Setting settingFor(const QString &key)
{
    static const QHash<QString, QString> labels{
        {QStringLiteral("size"), QStringLiteral("Preview size")},
        {QStringLiteral("weight"), QStringLiteral("Body weight")},
        {QStringLiteral("italic"), QStringLiteral("Body italic")},
        {QStringLiteral("letterSpacing"), QStringLiteral("Body letter spacing")},
        {QStringLiteral("lineSpacing"), QStringLiteral("Body line height")},
        {QStringLiteral("weight2"), QStringLiteral("Title weight")},
        {QStringLiteral("italic2"), QStringLiteral("Title italic")},
        {QStringLiteral("letterSpacing2"), QStringLiteral("Title letter spacing")},
        {QStringLiteral("lineSpacing2"), QStringLiteral("Title line height")},
        {QStringLiteral("ratio"), QStringLiteral("Title to body ratio")},
    };
    const QString label = labels.value(key);
    Q_ASSERT_X(!label.isEmpty(), "AccessibleNames", "a bar setting without a name");
    return {label, label.isEmpty() ? label : label.at(0).toLower() + label.mid(1)};
}

} // namespace

QString AccessibleNames::familyCard(const QString &family, const QString &category, bool isBase) const
{
    QString name = family + QStringLiteral(", ") + category;
    if (isBase)
        name += QStringLiteral(", base family");
    return name;
}

QString AccessibleNames::familySheet(const QString &family) const { return QStringLiteral("About ") + family; }

QString AccessibleNames::cancelFamilyFiles(const QString &family, FamilyFiles::Action action) const
{
    return (action == FamilyFiles::Action::Download ? QStringLiteral("Cancel the download of ")
                                                    : QStringLiteral("Cancel the installation of "))
        + family;
}

QString AccessibleNames::styleName(const QString &styleKey) const
{
    // "700italic" reads as a number glued to a word; the weight and the slant are said apart.
    const qsizetype italic = styleKey.indexOf(QStringLiteral("italic"));
    if (italic > 0)
        return styleKey.left(italic) + u' ' + styleKey.mid(italic);
    return styleKey;
}

QString AccessibleNames::styleRow(const QString &family, const QString &styleKey) const
{
    return family + QStringLiteral(", ") + styleName(styleKey);
}

QString AccessibleNames::pairingRow(const QString &titleFamily, const QString &titleSize, const QString &bodyFamily,
                                    const QString &bodySize) const
{
    return QStringLiteral("Title ") + titleFamily + u' ' + titleSize + QStringLiteral(", body ") + bodyFamily + u' '
        + bodySize;
}

QString AccessibleNames::stylesAndPairings(const QString &family) const
{
    return QStringLiteral("Styles and pairings of ") + family;
}

QString AccessibleNames::favoriteButton(const QString &family, bool isFavorite) const
{
    return isFavorite ? QStringLiteral("Remove ") + family + QStringLiteral(" from favorites")
                      : QStringLiteral("Add ") + family + QStringLiteral(" to favorites");
}

QString AccessibleNames::favoriteChanged(const QString &family, bool isFavorite) const
{
    return family + (isFavorite ? QStringLiteral(" added to favorites") : QStringLiteral(" removed from favorites"));
}

QString AccessibleNames::copyFamily(const QString &family) const { return QStringLiteral("Copy code for ") + family; }

QString AccessibleNames::copyStyle(const QString &styleKey) const
{
    return QStringLiteral("Copy code for the ") + styleName(styleKey) + QStringLiteral(" style");
}

QString AccessibleNames::copyStyleDescription(const QString &family, const QString &styleKey) const
{
    return QStringLiteral("Copies the code line for ") + family + u' ' + styleName(styleKey);
}

QString AccessibleNames::typeTester(const QString &family, const QString &movedAxes) const
{
    return family + QStringLiteral(" type tester")
        + (movedAxes.isEmpty() ? QString() : QStringLiteral(", ") + movedAxes);
}

QString AccessibleNames::copyTester(const QString &family) const
{
    return QStringLiteral("Copy code for ") + family + QStringLiteral(" at the tester's axes");
}

QString AccessibleNames::axisSlider(const QString &axis, const QString &value, const QString &defaultValue) const
{
    return axis + QStringLiteral(" axis, ") + value + QStringLiteral(", default ") + defaultValue;
}

QString AccessibleNames::resetAxis(const QString &axis) const
{
    return QStringLiteral("Reset ") + axis + QStringLiteral(" to its default");
}

QString AccessibleNames::withNote(const QString &description, const QString &note) const
{
    return note.isEmpty() ? description : description + QStringLiteral(". ") + note;
}

QString AccessibleNames::copyPairing(const QString &titleFamily, const QString &bodyFamily) const
{
    return QStringLiteral("Copy code for ") + titleFamily + QStringLiteral(" with ") + bodyFamily;
}

QString AccessibleNames::swapDescription(const QString &titleFamily, const QString &bodyFamily) const
{
    return QStringLiteral("Title in ") + titleFamily + QStringLiteral(", body in ") + bodyFamily;
}

QString AccessibleNames::openDetail(const QString &family) const
{
    return QStringLiteral("Open the styles and pairings of ") + family;
}

QString AccessibleNames::compareDescription(const QString &baseFamily) const
{
    return QStringLiteral("While held, every preview lies over the same text in ") + baseFamily;
}

QString AccessibleNames::expandBar(bool expanded) const
{
    return expanded ? QStringLiteral("Show fewer settings") : QStringLiteral("Show more settings");
}

QString AccessibleNames::designerFamilies(const QString &designer) const
{
    return QStringLiteral("Shows the families by ") + designer;
}

QString AccessibleNames::webPage(const QString &family) const { return QStringLiteral("Web page of ") + family; }

QString AccessibleNames::categoryFamilies(const QString &category) const
{
    return QStringLiteral("Shows the ") + category + QStringLiteral(" families");
}

QString AccessibleNames::scriptFamilies(const QString &script) const
{
    return QStringLiteral("Shows the families for ") + script;
}

QString AccessibleNames::variableFamilies(const QString &axis) const
{
    return axis.isEmpty() ? QStringLiteral("Shows the variable families")
                          : QStringLiteral("Shows the families with a ") + axis + QStringLiteral(" axis");
}

QString AccessibleNames::moreAxes(bool shown) const
{
    return shown ? QStringLiteral("Hides the less common axes") : QStringLiteral("Shows every axis");
}

QString AccessibleNames::setting(const QString &key) const { return settingFor(key).label; }

QString AccessibleNames::settingWithValue(const QString &key, const QString &value) const
{
    // The bar writes a weight as "w400" and an unset line height as "null".
    QString spoken = value;
    if (key.startsWith(QStringLiteral("weight")) && spoken.startsWith(u'w'))
        spoken.remove(0, 1);
    else if (spoken == QStringLiteral("null"))
        spoken = QStringLiteral("not set");
    return settingFor(key).label + QStringLiteral(", ") + spoken;
}

QString AccessibleNames::resetSetting(const QString &key) const
{
    return QStringLiteral("Reset ") + settingFor(key).lowerCase;
}

QString AccessibleNames::downloadUpdate(const QString &version) const
{
    return QStringLiteral("Download update ") + version;
}

QString AccessibleNames::oneLine(const QString &text) const
{
    QString line = text;
    line.replace(QStringLiteral("/\n"), QStringLiteral("/"));
    line.replace(u'\n', u' ');
    return line;
}

QString AccessibleNames::otherApp(const QString &title, const QString &description) const
{
    return description.isEmpty() ? title : title + QStringLiteral(", ") + description;
}

QString AccessibleNames::storePage(const QString &title, const QString &platform) const
{
    return platform == QStringLiteral("apple") ? title + QStringLiteral(" in the App Store")
                                               : title + QStringLiteral(" on Google Play");
}

QString AccessibleNames::copied(const QString &snippet) const
{
    return QStringLiteral("Copied to clipboard: ") + snippet;
}

QString AccessibleNames::editorField(const QString &header, const QString &part) const
{
    return part.isEmpty() ? header : header + QStringLiteral(", ") + part;
}

QString AccessibleNames::sampleUsed(const QString &language) const
{
    return QStringLiteral("The example texts are now the %1 sample").arg(language);
}

QString AccessibleNames::shortlistEntry(const QString &list, int families) const
{
    return list + QStringLiteral(", ") + QString::number(families)
        + (families == 1 ? QStringLiteral(" family") : QStringLiteral(" families"));
}

QString AccessibleNames::shortlistMenu(const QString &list) const { return QStringLiteral("Menu of ") + list; }

QString AccessibleNames::shortlistChanged(const QString &family, const QString &list, bool added) const
{
    return family + (added ? QStringLiteral(" added to ") : QStringLiteral(" removed from ")) + list;
}

QString AccessibleNames::shortlistColumn(const QString &family, const QString &styleKey, int place, int count) const
{
    const QString style = styleKey.isEmpty() ? QStringLiteral("not available") : styleName(styleKey);
    // Joined rather than substituted: a stored family's name may hold a "%1".
    return family + QStringLiteral(", ") + style + QStringLiteral(", ") + QString::number(place)
        + QStringLiteral(" of ") + QString::number(count);
}

QString AccessibleNames::moveColumn(const QString &family, bool later) const
{
    return QStringLiteral("Move ") + family + (later ? QStringLiteral(" later") : QStringLiteral(" earlier"))
        + QStringLiteral(" in the list");
}

QString AccessibleNames::removeColumn(const QString &family, const QString &list) const
{
    return QStringLiteral("Remove ") + family + QStringLiteral(" from ") + list;
}

QString AccessibleNames::columnMoved(const QString &family, int place, int count) const
{
    return family + QStringLiteral(" moved to place ") + QString::number(place) + QStringLiteral(" of ")
        + QString::number(count);
}

QString AccessibleNames::copyShortlist(const QString &list) const
{
    return QStringLiteral("Copy code for every family of ") + list;
}
