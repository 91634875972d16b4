// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/size_slider.h"
#include "state/font_properties.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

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

// The ranges of the bar's sliders and the steps of their arrow keys. The ratio reaches up to its
// largest step.
inline constexpr SliderRange weightSliderRange{100, 900, 100};
inline constexpr SliderRange letterSpacingSliderRange{-3, 10, 0.1};
inline constexpr SliderRange lineSpacingSliderRange{0.5, 3, 0.1};
inline constexpr SliderRange ratioSliderRange{1, ratioSteps[2], 0.1};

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

// The settings of one role in the detail screen's bar: the body text's (also the single-family
// previews'), or the title's of the pairing rows. It writes the shared display properties of
// its role, and keeps whether its two spacings sit on their default, which only picks the colour
// of their captions: taken from the properties when the bar gets them, and from then on changed
// only through the bar's own controls.
class DetailBarRole : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the detail bar's state")

    Q_PROPERTY(int weight READ weight NOTIFY valuesChanged)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY valuesChanged)
    Q_PROPERTY(double letterSpacing READ letterSpacing NOTIFY valuesChanged)
    Q_PROPERTY(double lineSpacing READ lineSpacing NOTIFY valuesChanged)
    Q_PROPERTY(QString weightText READ weightText NOTIFY valuesChanged)
    Q_PROPERTY(QString letterSpacingText READ letterSpacingText NOTIFY valuesChanged)
    Q_PROPERTY(QString lineHeightText READ lineHeightText NOTIFY valuesChanged)
    Q_PROPERTY(bool letterSpacingIsDefault READ letterSpacingIsDefault NOTIFY flagsChanged)
    Q_PROPERTY(bool lineSpacingIsDefault READ lineSpacingIsDefault NOTIFY flagsChanged)

public:
    enum class Kind { Body, Title };

    explicit DetailBarRole(Kind kind, QObject *parent = nullptr);

    // The properties the role writes; its flags are read from them here.
    void use(FontProperties *properties);

    Kind kind() const { return m_kind; }
    int weight() const;
    bool italic() const;
    void setItalic(bool italic);
    double letterSpacing() const;
    double lineSpacing() const;
    QString weightText() const;
    QString letterSpacingText() const;
    QString lineHeightText() const;
    bool letterSpacingIsDefault() const { return m_letterSpacingIsDefault; }
    bool lineSpacingIsDefault() const { return m_lineSpacingIsDefault; }

    // A slider reported a new position.
    Q_INVOKABLE void moveWeight(double position);
    Q_INVOKABLE void moveLetterSpacing(double position);
    Q_INVOKABLE void moveLineSpacing(double position);
    // A caption was tapped: back to the default.
    Q_INVOKABLE void resetWeight();
    Q_INVOKABLE void resetLetterSpacing();
    Q_INVOKABLE void resetLineSpacing();

signals:
    void valuesChanged();
    void flagsChanged();

private:
    void setWeight(int weight);
    void setLetterSpacing(double spacing);
    void setLineSpacing(double spacing);
    void setFlag(bool &flag, bool value);

    const Kind m_kind;
    QPointer<FontProperties> m_properties;
    bool m_letterSpacingIsDefault = true;
    bool m_lineSpacingIsDefault = true;
};

// The state of the detail screen's bar (BottomDetailPropertiesBar): whether it is expanded, the
// body's and the title's settings, the ratio and the preview size. Whether the ratio sits on a
// step picks the colour of its caption, as the roles' flags do theirs. The values the bar shows are
// read from the display properties whenever they change.
//
// The screen sets `properties` (the shared display properties) and `sizeSlider` (the size
// slider's rule) once; the flags are read from the properties then.
class BottomDetailPropertiesBarState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(FontProperties *properties READ properties WRITE setProperties NOTIFY partsChanged)
    Q_PROPERTY(SizeSlider *sizeSlider READ sizeSlider WRITE setSizeSlider NOTIFY partsChanged)
    Q_PROPERTY(DetailBarRole *body READ body CONSTANT)
    Q_PROPERTY(DetailBarRole *title READ title CONSTANT)

    Q_PROPERTY(bool expanded READ expanded NOTIFY flagsChanged)
    Q_PROPERTY(bool ratioOnStep READ ratioOnStep NOTIFY flagsChanged)
    Q_PROPERTY(double size READ size NOTIFY valuesChanged)
    Q_PROPERTY(double ratio READ ratio NOTIFY valuesChanged)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY valuesChanged)
    Q_PROPERTY(QString ratioText READ ratioText NOTIFY valuesChanged)

    Q_PROPERTY(SliderRange sizeRange READ sizeRange CONSTANT)
    Q_PROPERTY(SliderRange weightRange READ weightRange CONSTANT)
    Q_PROPERTY(SliderRange letterSpacingRange READ letterSpacingRange CONSTANT)
    Q_PROPERTY(SliderRange lineSpacingRange READ lineSpacingRange CONSTANT)
    Q_PROPERTY(SliderRange ratioRange READ ratioRange CONSTANT)

public:
    explicit BottomDetailPropertiesBarState(QObject *parent = nullptr);
    // On given parts, for use without QML; the flags are taken from `properties` at once.
    BottomDetailPropertiesBarState(FontProperties &properties, SizeSlider &sizeSlider, QObject *parent = nullptr);

    FontProperties *properties() const { return m_properties; }
    void setProperties(FontProperties *properties);
    SizeSlider *sizeSlider() const { return m_sizeSlider; }
    void setSizeSlider(SizeSlider *sizeSlider);
    DetailBarRole *body() { return &m_body; }
    DetailBarRole *title() { return &m_title; }

    bool expanded() const { return m_expanded; }
    bool ratioOnStep() const { return m_ratioOnStep; }
    double size() const;
    double ratio() const;
    QString sizeText() const;
    QString ratioText() const;

    static SliderRange sizeRange() { return sizeSliderRange; }
    static SliderRange weightRange() { return weightSliderRange; }
    static SliderRange letterSpacingRange() { return letterSpacingSliderRange; }
    static SliderRange lineSpacingRange() { return lineSpacingSliderRange; }
    static SliderRange ratioRange() { return ratioSliderRange; }

    Q_INVOKABLE void toggleExpanded();
    // The size reads the integer-size preference at every move.
    Q_INVOKABLE void moveSize(double position);
    Q_INVOKABLE void moveRatio(double position);
    Q_INVOKABLE void resetRatio();

signals:
    void partsChanged();
    void flagsChanged();
    void valuesChanged();

private:
    void setFlag(bool &flag, bool value);

    QPointer<FontProperties> m_properties;
    QPointer<SizeSlider> m_sizeSlider;
    DetailBarRole m_body{DetailBarRole::Kind::Body, this};
    DetailBarRole m_title{DetailBarRole::Kind::Title, this};
    bool m_expanded = false;
    bool m_ratioOnStep = false;
};
