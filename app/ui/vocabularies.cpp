#include "vocabularies.h"

#include "catalogue/catalogue_vocabularies.h"

QStringList Vocabularies::categories() const { return categoryList(); }
QStringList Vocabularies::scripts() const { return coverageList(); }
