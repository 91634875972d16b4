#include "model/designer_set.h"

#include "model/generated.h"

#include <QSet>

bool isInDesignerList(const QString &name)
{
    static const QSet<QString> designers(designerList().cbegin(), designerList().cend());
    return designers.contains(name);
}
