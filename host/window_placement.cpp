// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_placement.h"

#include "fonts/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>

namespace {

// A placement file is a few dozen bytes.
constexpr qint64 maximumFileBytes = 4096;
// Far beyond any desktop, and small enough that no sum of two overflows.
constexpr int maximumCoordinate = 1 << 20;

std::optional<int> coordinate(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!(number >= -maximumCoordinate && number <= maximumCoordinate) || number != int(number))
        return std::nullopt;
    return int(number);
}

} // namespace

QRect fitIntoArea(const QRect &frame, const QRect &area)
{
    const QSize size = frame.size().boundedTo(area.size());
    const int x = std::clamp(frame.x(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(frame.y(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(x, y), size};
}

std::optional<WindowPlacement> readWindowPlacement(const QString &filePath)
{
    const std::optional<QByteArray> bytes = readRegularFile(filePath, maximumFileBytes);
    if (!bytes)
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(*bytes).object();
    const auto x = coordinate(object, "x");
    const auto y = coordinate(object, "y");
    const auto width = coordinate(object, "width");
    const auto height = coordinate(object, "height");
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return WindowPlacement{QRect(*x, *y, *width, *height), object.value(QLatin1String("maximized")).toBool()};
}

bool writeWindowPlacement(const QString &filePath, const WindowPlacement &placement)
{
    const QJsonObject object{{QStringLiteral("x"), placement.frame.x()},
                             {QStringLiteral("y"), placement.frame.y()},
                             {QStringLiteral("width"), placement.frame.width()},
                             {QStringLiteral("height"), placement.frame.height()},
                             {QStringLiteral("maximized"), placement.maximized}};
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
        return false;
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    return file.commit();
}
