#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/font_info_view.h"

class FontProperties;
class QJSEngine;
class QQmlEngine;

// The code lines that apply a family with the settings on screen, as put on the clipboard.

// The values of the shared display properties a snippet is written from.
struct SnippetSettings {
    double fontSize = 20.0;
    double ratio = 1.618;
    double letterSpacing = 0.0;
    double lineSpacing = 0.5;
    double letterSpacing2 = 0.0;
    double lineSpacing2 = 0.5;
    int fontWeight = 400;
    bool italic = false;
    int fontWeight2 = 400;
    bool italic2 = false;

    static SnippetSettings from(const FontProperties &properties);
};

// One line for one family, in the style of `variant` (a style key, or empty for a card).
QString singleFamilySnippet(const QString &method, const SnippetSettings &settings, double letterSpacing,
                            double lineSpacing, const QString &variant);

// Two lines, title then body. Unswapped, the pairing family sets the title and `method`'s family
// the body.
QString pairingSnippet(const QString &method, const QString &pairingMethod, bool swapped,
                       const SnippetSettings &settings);

// Copies snippets to the clipboard and announces each copy that reached it, so the screen can
// confirm it. Available to QML as the singleton Snippets.
class Snippets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Snippets &instance();
    static Snippets *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void copyToClipboard(const FontInfoView &info, double letterSpacing = 0.0, double lineSpacing = 0.5,
                                     const QString &variant = QString());
    Q_INVOKABLE void copyPairingToClipboard(const QString &method, const QString &pairingMethod, bool swapped);

signals:
    // The text is on the clipboard; emitted on a later turn of the event loop.
    void copied(const QString &snippet);

private:
    Snippets() = default;
    void write(const QString &snippet);
};
