#include "style_keys.h"

#include "catalogue/catalogue_style_rules.h"

int StyleKeys::weight(const QString &key) const { return getVariantFontWeight(key); }

bool StyleKeys::isItalic(const QString &key) const { return key.contains(QStringLiteral("italic")); }
