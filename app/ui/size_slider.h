#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The preview size as a size slider stores it: rounded to a whole number (a half rounds away
// from zero) while the integer-size preference is on, unchanged otherwise.
double sliderFontSize(double sliderValue, bool integerSizes);

// The size slider's action for QML, as the singleton SizeSlider: reads the integer-size
// preference afresh at every move and stores the size in the shared display properties.
class SizeSlider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SizeSlider *create(QQmlEngine *, QJSEngine *) { return new SizeSlider; }
    Q_INVOKABLE void moved(double value);
    // A number with exactly one decimal, as value cells show it.
    Q_INVOKABLE QString oneDecimal(double value) const;
};
