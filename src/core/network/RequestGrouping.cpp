#include "core/network/RequestGrouping.h"

#include <QSet>

namespace Vexlin::NetworkUtility {

bool CheckIdListIncluded(const QStringList& idList, const QList<QStringList>& requestDataIdLists) {
    QSet<QString> missing(idList.begin(), idList.end());
    for (const QStringList& ids : requestDataIdLists) {
        for (const QString& id : ids) {
            missing.remove(id);
        }
    }
    return missing.isEmpty();
}

} // namespace Vexlin::NetworkUtility
