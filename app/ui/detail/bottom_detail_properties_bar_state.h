// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

class FontProperties;
class Settings;

// What the sliders of the detail screen's bar store for a position.

// A weight: the position / 100 rounded to a whole number (halves away from zero), times 100; so
// 449 gives 400, 450 gives 500 and 900 stays 900.
int sliderWeight(double position);
// A letter spacing: the position cut to one decimal towards minus infinity (0.09 gives 0.0, -0.01
// and -0.05 give -0.1).
double sliderLetterSpacing(double position);
// A line spacing: the unset spacing (0.5) for every position up to it, the position itself above.
double sliderLineSpacing(double position);

// The title-to-body ratios the ratio slider snaps to, tested in this order: 1.618, 1.618 × 1.618
// and 1.618 × 1.618 × 1.618, computed in double precision (1.618, 2.6179240000000004 and
// 4.235801032000001).
inline constexpr double ratioSteps[] = {1.618, 1.618 * 1.618, 1.618 * 1.618 * 1.618};
// How close (strictly) a position must come to a step to snap to it.
inline constexpr double ratioSnapTolerance = 0.05;

struct SliderRatio {
    double ratio = 1.618;
    bool onStep = false;
};
// A ratio: the first step closer than the tolerance to the position, else the position itself.
SliderRatio sliderRatio(double position);
// Whether a ratio is exactly one of the steps.
bool isRatioStep(double ratio);

// Value texts of the bar.
// A weight as "w" and the number: "w400".
QString weightValueText(int weight);
// The line height in pixels of a line spacing for a line size, with one decimal ("32.4"), or
// "null" while the spacing is unset.
QString lineHeightValueText(double lineSpacing, double lineSize);

// The state of the detail screen's bar (BottomDetailPropertiesBar): whether it is expanded, and
// whether the ratio and each of the four spacings sit on their default, which only picks the
// colour of their captions. Those five flags are taken from the display properties once, when
// the bar is made, and from then on change only through this bar's own controls: a reset of the
// properties by anything else leaves them as they were. The values the bar shows are read from
// the display properties whenever they change.
//
// Made by QML, it works on the engine's application.
class BottomDetailPropertiesBarState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(bool expanded READ expanded NOTIFY flagsChanged)
    Q_PROPERTY(bool ratioOnStep READ ratioOnStep NOTIFY flagsChanged)
    Q_PROPERTY(bool letterSpacingIsDefault READ letterSpacingIsDefault NOTIFY flagsChanged)
    Q_PROPERTY(bool lineSpacingIsDefault READ lineSpacingIsDefault NOTIFY flagsChanged)
    Q_PROPERTY(bool letterSpacing2IsDefault READ letterSpacing2IsDefault NOTIFY flagsChanged)
    Q_PROPERTY(bool lineSpacing2IsDefault READ lineSpacing2IsDefault NOTIFY flagsChanged)

    Q_PROPERTY(QString sizeText READ sizeText NOTIFY valuesChanged)
    Q_PROPERTY(QString ratioText READ ratioText NOTIFY valuesChanged)
    Q_PROPERTY(QString weightText READ weightText NOTIFY valuesChanged)
    Q_PROPERTY(QString weight2Text READ weight2Text NOTIFY valuesChanged)
    Q_PROPERTY(QString letterSpacingText READ letterSpacingText NOTIFY valuesChanged)
    Q_PROPERTY(QString letterSpacing2Text READ letterSpacing2Text NOTIFY valuesChanged)
    Q_PROPERTY(QString lineHeightText READ lineHeightText NOTIFY valuesChanged)
    Q_PROPERTY(QString lineHeight2Text READ lineHeight2Text NOTIFY valuesChanged)

public:
    explicit BottomDetailPropertiesBarState(QObject *parent = nullptr);
    // On given parts, for use without QML; the flags are taken from `properties` at once.
    BottomDetailPropertiesBarState(FontProperties &properties, const Settings &settings, QObject *parent = nullptr);

    bool expanded() const { return m_expanded; }
    bool ratioOnStep() const { return m_ratioOnStep; }
    bool letterSpacingIsDefault() const { return m_letterSpacingIsDefault; }
    bool lineSpacingIsDefault() const { return m_lineSpacingIsDefault; }
    bool letterSpacing2IsDefault() const { return m_letterSpacing2IsDefault; }
    bool lineSpacing2IsDefault() const { return m_lineSpacing2IsDefault; }

    QString sizeText() const;
    QString ratioText() const;
    QString weightText() const;
    QString weight2Text() const;
    QString letterSpacingText() const;
    QString letterSpacing2Text() const;
    QString lineHeightText() const;
    QString lineHeight2Text() const;

    Q_INVOKABLE void toggleExpanded();

    // A slider reported a new position. The size reads the integer-size preference at every move.
    Q_INVOKABLE void moveSize(double position);
    Q_INVOKABLE void moveWeight(double position);
    Q_INVOKABLE void moveWeight2(double position);
    Q_INVOKABLE void moveLetterSpacing(double position);
    Q_INVOKABLE void moveLetterSpacing2(double position);
    Q_INVOKABLE void moveLineSpacing(double position);
    Q_INVOKABLE void moveLineSpacing2(double position);
    Q_INVOKABLE void moveRatio(double position);

    // A caption was tapped: back to the default.
    Q_INVOKABLE void resetWeight();
    Q_INVOKABLE void resetWeight2();
    Q_INVOKABLE void resetLetterSpacing();
    Q_INVOKABLE void resetLetterSpacing2();
    Q_INVOKABLE void resetLineSpacing();
    Q_INVOKABLE void resetLineSpacing2();
    Q_INVOKABLE void resetRatio();

    void classBegin() override;
    void componentComplete() override {}

signals:
    void flagsChanged();
    void valuesChanged();

private:
    void use(FontProperties &properties, const Settings &settings);
    void setFlag(bool &flag, bool value);

    FontProperties *m_properties = nullptr;
    const Settings *m_settings = nullptr;
    bool m_expanded = false;
    bool m_ratioOnStep = false;
    bool m_letterSpacingIsDefault = true;
    bool m_lineSpacingIsDefault = true;
    bool m_letterSpacing2IsDefault = true;
    bool m_lineSpacing2IsDefault = true;
};
