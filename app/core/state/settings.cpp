// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings.h"

#include "build_config.h"
#include "example_text_length.h"
#include "platform/preferences_store.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

// Maps typed preferences onto the entries of a PreferencesStore. Nothing is cached here: getters
// ask the store on each call and put in a default when it returns no value, while setters hand
// their value straight on. Texts pass through textOr() and setText(), and lists travel as one
// comma-joined text. Reading an example text can also write, because exampleTextOr() stores a
// shortened text back.
const QString Settings::defaultExampleText = QStringLiteral("The quick brown fox jumps over the lazy dog.");
const QString Settings::defaultPairingExampleTitleText = QStringLiteral("The spectacle before us was indeed sublime.");
const QString Settings::defaultPairingExampleSubText = QStringLiteral(
    "Apparently we had reached a great height in the atmosphere, for the sky was a dead black, and the "
    "stars had ceased to twinkle. By the same illusion which lifts the horizon of the sea to the level of "
    "the spectator on a hillside, the sable cloud beneath was dished out, and the car seemed to float in "
    "the middle of an immense dark sphere, whose upper half was strewn with silver. Looking down into the "
    "dark gulf below, I could see a ruddy light streaming through a rift in the clouds.");
const QString Settings::defaultBaseFontName = QStringLiteral("Roboto");
const QString Settings::defaultCodeFor = QStringLiteral("flutter");

namespace {

QString key(const char *name) { return QString::fromLatin1(name); }

} // namespace

QString Settings::defaultOtherApps()
{
    return builtInOtherApps({QStringLiteral(LETTERWELL_OTHER_APP_TITLE), QStringLiteral(LETTERWELL_OTHER_APP_DESC),
                             QStringLiteral(LETTERWELL_OTHER_APP_IMAGE), QStringLiteral(LETTERWELL_OTHER_APP_IOS_URL),
                             QStringLiteral(LETTERWELL_OTHER_APP_ANDROID_URL)});
}

QString Settings::builtInOtherApps(const BuiltInOtherApp &app)
{
    if (app.title.isEmpty())
        return QStringLiteral("[]");
    // Members in the order the feed uses; QJsonObject would sort them, so the text is built by hand.
    // A store link left empty is null: the app has no page in that store.
    const auto json = [](const QString &value, bool emptyIsNull) {
        // Only the two store links ask for null; an empty description or image stays an empty JSON
        // string.
        if (emptyIsNull && value.isEmpty())
            return QStringLiteral("null");
        // The value is wrapped in an array so that QJsonDocument does the quoting and escaping,
        // then the brackets are cut off: A "B" is written as ["A \"B\""] and leaves "A \"B\"".
        return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    };
    // One arg() call with all five values fills the places in a single pass. With chained calls, a
    // title containing "%2" would have that part replaced by the next value.
    return QStringLiteral("[{\"title\":%1,\"desc\":%2,\"image\":%3,\"ios_url\":%4,\"android_url\":%5}]")
        .arg(json(app.title, false), json(app.desc, false), json(app.image, false), json(app.iosUrl, true),
             json(app.androidUrl, true));
}

void Settings::loadSettings(PreferencesStore &store, std::function<void(const QString &)> done)
{
    store.open(std::move(done));
}

// Only a reference is kept, so the store must outlive this object.
Settings::Settings(PreferencesStore &sharedPref) : m_sharedPref(sharedPref) {}

// The fallback is used only when the store returns no value. An empty text that it returns is
// passed on as it is, so an emptied entry does not bring the default back.
QString Settings::textOr(const char *name, const QString &fallback) const
{
    return m_sharedPref.text(key(name)).value_or(fallback);
}

void Settings::setText(const char *name, const QString &text) { m_sharedPref.setText(key(name), text); }

QString Settings::exampleTextOr(const char *name, const QString &fallback) const
{
    const QString stored = textOr(name, fallback);
    QString cut = withinExampleTextLength(stored);
    // A change in size is the sign that the text was cut, so a text that already fits causes no
    // write. This const method can write because the store is held by reference.
    if (cut.size() != stored.size())
        m_sharedPref.setText(key(name), cut);
    return cut;
}

QStringList Settings::getFavorites() const
{
    const QString stored = textOr(kFavorites, QString());
    // Splitting an empty text would give a list with one empty name, so an empty list, which is
    // saved as an empty text, needs this check to come back empty.
    if (stored.isEmpty())
        return {};
    return stored.split(QLatin1Char(','));
}

void Settings::saveFavorites(const QStringList &methodNames)
{
    // The comma is the separator and is not escaped, so a name must not contain one: "a,b" is read
    // back as two names.
    setText(kFavorites, methodNames.join(QLatin1Char(',')));
}

QString Settings::exampleText() const { return exampleTextOr(kExampleText, defaultExampleText); }
void Settings::setExampleText(const QString &text) { setText(kExampleText, text); }

QString Settings::pairingExampleTitleText() const
{
    return exampleTextOr(kPairingExampleTitleText, defaultPairingExampleTitleText);
}
void Settings::setPairingExampleTitleText(const QString &text) { setText(kPairingExampleTitleText, text); }

QString Settings::pairingExampleSubText() const
{
    return exampleTextOr(kPairingExampleSubText, defaultPairingExampleSubText);
}
void Settings::setPairingExampleSubText(const QString &text) { setText(kPairingExampleSubText, text); }

QString Settings::baseFontName() const { return textOr(kBaseFontName, defaultBaseFontName); }
void Settings::setBaseFontName(const QString &name) { setText(kBaseFontName, name); }

bool Settings::intFontSize() const { return m_sharedPref.boolean(key(kIntFontSize)).value_or(false); }
void Settings::setIntFontSize(bool on) { m_sharedPref.setBoolean(key(kIntFontSize), on); }

QString Settings::otherApps() const { return textOr(kOtherApps, defaultOtherApps()); }
void Settings::setOtherApps(const QString &json) { setText(kOtherApps, json); }

QString Settings::codeFor() const { return textOr(kCodeFor, defaultCodeFor); }
void Settings::setCodeFor(const QString &toolkit) { setText(kCodeFor, toolkit); }

QString Settings::sortOrder() const { return textOr(kSortOrder, QStringLiteral("name")); }
void Settings::setSortOrder(const QString &order) { setText(kSortOrder, order); }

QString Settings::hasFeature() const { return textOr(kHasFeature, QString()); }
void Settings::setHasFeature(const QString &filter) { setText(kHasFeature, filter); }

QString Settings::shortlists() const
{
    const QJsonValue stored = m_sharedPref.value(key(kShortlists));
    // A missing entry is undefined and gives an empty text. Other types must not reach toString(),
    // which would return an empty text for them too and make an existing entry look like none.
    if (stored.isString() || stored.isUndefined())
        return stored.toString();
    // Any JSON value, written as the one element of an array and taken out of it again.
    return QString::fromUtf8(QJsonDocument(QJsonArray{stored}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

bool Settings::setAsideShortlists(const QString &stored) const
{
    const QString base = m_sharedPref.filePath() + QStringLiteral(".shortlists-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = base;
    // The time in the name is exact only to the second, so a second file within it gets "-2", the
    // next "-3". Without the check, commit() would replace the earlier file.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = base + u'-' + QString::number(n);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(stored.toUtf8());
    // QSaveFile puts the file under its final name only here, and commit() also reports an earlier
    // failed write, which is why the result of write() is not looked at.
    return file.commit();
}
void Settings::setShortlists(const QString &json) { setText(kShortlists, json); }

bool Settings::onlyDrawableFamilies() const { return m_sharedPref.boolean(key(kOnlyDrawableFamilies)).value_or(false); }
void Settings::setOnlyDrawableFamilies(bool on) { m_sharedPref.setBoolean(key(kOnlyDrawableFamilies), on); }

QStringList Settings::chosenLanguages() const
{
    // Skipping empty parts makes an empty text an empty list without a separate check, and
    // "pl,,el" gives "pl" and "el".
    return textOr(kChosenLanguages, QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
}
void Settings::setChosenLanguages(const QStringList &codes) { setText(kChosenLanguages, codes.join(QLatin1Char(','))); }
