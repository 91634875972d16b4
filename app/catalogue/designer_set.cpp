#include "catalogue/designer_set.h"

#include "catalogue/generated.h"

#include <QSet>

bool isInDesignerList(const QString &name)
{
    static const QSet<QString> designers(designerList().cbegin(), designerList().cend());
    return designers.contains(name);
}
