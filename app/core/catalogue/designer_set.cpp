// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/designer_set.h"

#include "catalogue/generated.h"

#include <QSet>

bool isInDesignerList(const QString &name)
{
    static const QSet<QString> designers(designerList().cbegin(), designerList().cend());
    return designers.contains(name);
}
