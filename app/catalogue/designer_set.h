#pragma once

#include <QString>

// Whether `name` is one of designerList(), compared exactly.
bool isInDesignerList(const QString &name);
