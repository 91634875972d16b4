#pragma once

#include <QJSEngine>

// Hands a process-wide object to QML as a singleton; C++ keeps ownership, so the engine never
// deletes it.
template <typename T>
T *exposeToQml(T &object)
{
    QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
    return &object;
}
