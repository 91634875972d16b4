// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "example_text_length.h"

#include <QObject>
#include <QString>

// Holds the texts, sizes, spacings and styles that example texts and code lines share, as plain
// values in memory. Every setter goes through store(), which writes the field and then emits the
// one signal. Getters read the fields or work out a value from them at each call, so a derived
// value cannot go stale. The plain getters give what was set, while the preview texts and
// line-height factors give what is drawn.
class Settings;

// How every example text is drawn and how code lines are written. Every setter stores its value
// and notifies once (emits changed()), also when the value is unchanged. Only the three texts come
// from the preferences, at creation; nothing here is written back.
class FontProperties : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString exampleText READ exampleText WRITE setExampleText NOTIFY changed)
    Q_PROPERTY(QString pairingTitleText READ pairingTitleText WRITE setPairingTitleText NOTIFY changed)
    Q_PROPERTY(QString pairingSubText READ pairingSubText WRITE setPairingSubText NOTIFY changed)
    Q_PROPERTY(double fontSize READ fontSize WRITE setFontSize NOTIFY changed)
    Q_PROPERTY(double ratio READ ratio WRITE setRatio NOTIFY changed)
    Q_PROPERTY(double letterSpacing READ letterSpacing WRITE setLetterSpacing NOTIFY changed)
    Q_PROPERTY(double lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY changed)
    Q_PROPERTY(double letterSpacing2 READ letterSpacing2 WRITE setLetterSpacing2 NOTIFY changed)
    Q_PROPERTY(double lineSpacing2 READ lineSpacing2 WRITE setLineSpacing2 NOTIFY changed)
    Q_PROPERTY(int fontWeight READ fontWeight WRITE setFontWeight NOTIFY changed)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY changed)
    Q_PROPERTY(int fontWeight2 READ fontWeight2 WRITE setFontWeight2 NOTIFY changed)
    Q_PROPERTY(bool italic2 READ italic2 WRITE setItalic2 NOTIFY changed)
    Q_PROPERTY(bool showComparison READ showComparison WRITE setShowComparison NOTIFY changed)
    // The texts as previews draw them: bounded in length (see example_text_length.h).
    Q_PROPERTY(QString exampleTextPreview READ exampleTextPreview NOTIFY changed)
    Q_PROPERTY(QString pairingTitleTextPreview READ pairingTitleTextPreview NOTIFY changed)
    Q_PROPERTY(QString pairingSubTextPreview READ pairingSubTextPreview NOTIFY changed)
    // The line-height factors that body and title texts are drawn with: the line spacing, or 0
    // (the text engine's own line height) while it is unset.
    Q_PROPERTY(double lineHeightFactor READ lineHeightFactor NOTIFY changed)
    Q_PROPERTY(double lineHeightFactor2 READ lineHeightFactor2 NOTIFY changed)

public:
    // The settings are taken as const and used only during construction, so they need not outlive
    // this object.
    explicit FontProperties(const Settings &settings, QObject *parent = nullptr);

    // A line spacing of exactly this value means that no line height is set.
    static constexpr double unsetLineSpacing = 0.5;
    static constexpr double defaultFontSize = 20.0;
    static constexpr double defaultRatio = 1.618;
    static constexpr int defaultWeight = 400;

    QString exampleText() const { return m_exampleText; }
    QString pairingTitleText() const { return m_pairingTitleText; }
    QString pairingSubText() const { return m_pairingSubText; }
    // The cut is made at each read and the field keeps the full text: of 2500 characters,
    // exampleText() returns all and this one the first 2000 or so with an ellipsis.
    QString exampleTextPreview() const { return previewText(m_exampleText); }
    QString pairingTitleTextPreview() const { return previewText(m_pairingTitleText); }
    QString pairingSubTextPreview() const { return previewText(m_pairingSubText); }
    double fontSize() const { return m_fontSize; }
    double ratio() const { return m_ratio; }
    double letterSpacing() const { return m_letterSpacing; }
    double lineSpacing() const { return m_lineSpacing; }
    double letterSpacing2() const { return m_letterSpacing2; }
    double lineSpacing2() const { return m_lineSpacing2; }
    int fontWeight() const { return m_fontWeight; }
    bool italic() const { return m_italic; }
    int fontWeight2() const { return m_fontWeight2; }
    bool italic2() const { return m_italic2; }
    bool showComparison() const { return m_showComparison; }
    double lineHeightFactor() const { return drawnLineHeight(m_lineSpacing); }
    double lineHeightFactor2() const { return drawnLineHeight(m_lineSpacing2); }
    // The exact comparison of doubles works because 0.5 has an exact binary form and the unset
    // state is this very constant. A spacing of 0.5 gives 0, one of 1.5 stays 1.5, and 0.51 counts
    // as set. A real line height of 0.5 therefore cannot be asked for.
    static double drawnLineHeight(double lineSpacing) { return lineSpacing == unsetLineSpacing ? 0.0 : lineSpacing; }

    // The text is stored at any length; only the preview getters shorten it.
    void setExampleText(const QString &value) { store(m_exampleText, value); }
    void setPairingTitleText(const QString &value) { store(m_pairingTitleText, value); }
    void setPairingSubText(const QString &value) { store(m_pairingSubText, value); }
    // No range is checked here or in the other number setters, so callers must pass values that
    // can be drawn.
    void setFontSize(double value) { store(m_fontSize, value); }
    void setRatio(double value) { store(m_ratio, value); }
    void setLetterSpacing(double value) { store(m_letterSpacing, value); }
    // Passing unsetLineSpacing takes the line height back to unset; no separate reset is needed.
    void setLineSpacing(double value) { store(m_lineSpacing, value); }
    void setLetterSpacing2(double value) { store(m_letterSpacing2, value); }
    void setLineSpacing2(double value) { store(m_lineSpacing2, value); }
    void setFontWeight(int value) { store(m_fontWeight, value); }
    void setItalic(bool value) { store(m_italic, value); }
    void setFontWeight2(int value) { store(m_fontWeight2, value); }
    void setItalic2(bool value) { store(m_italic2, value); }
    void setShowComparison(bool value) { store(m_showComparison, value); }

signals:
    // One signal serves every property, so a change to any of them makes all bindings to this
    // object read their values again.
    void changed();

private:
    // T is deduced from both arguments, so field and value must have the same type; a setter whose
    // parameter type differs from its field does not compile.
    template<typename T>
    void store(T &field, const T &value)
    {
        // Written before the signal, so slots that read any getter see the new value.
        field = value;
        // There is no test for an equal value, so a slot that calls a setter here on every
        // changed() would never come to an end.
        emit changed();
    }

    QString m_exampleText;
    QString m_pairingTitleText;
    QString m_pairingSubText;
    // This and the fields below start from fixed defaults in each new object, as the constructor
    // sets only the three texts.
    double m_fontSize = defaultFontSize;
    double m_ratio = defaultRatio;
    double m_letterSpacing = 0.0;
    // Starts unset, so lineHeightFactor() gives 0 until another spacing is chosen.
    double m_lineSpacing = unsetLineSpacing;
    double m_letterSpacing2 = 0.0;
    // Independent of m_lineSpacing: the title's line height can be set while the body's is not.
    double m_lineSpacing2 = unsetLineSpacing;
    int m_fontWeight = defaultWeight;
    bool m_italic = false;
    int m_fontWeight2 = defaultWeight;
    bool m_italic2 = false;
    bool m_showComparison = false;
};
