/*
 * Helpers for lists of ids, which keep a grouped look-up from asking twice for the same id.
 */
#include "core/network/RequestGrouping.h"

#include <QSet>

namespace Vexlin::NetworkUtility {

QStringList DistinctIds(const QStringList& ids) {
    QStringList distinct;
    QSet<QString> seen;
    for (const QString& id : ids) {
        if (!id.isEmpty() && !seen.contains(id)) {
            seen.insert(id);
            distinct.append(id);
        }
    }
    return distinct;
}

// Strikes out what the lists cover together: {a, b} is included in {a} and {b, c}, but {a, d} is
// not. An empty list counts as included.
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
