/*
 * Keeps each relation as a record of its own, in one store for follows and another for ignores. A
 * question about two profiles is a lookup by their joined ids, while the lists are read by one end
 * of the relation.
 */
#include "sandbox/users/Relations.h"

namespace Vexlin::Sandbox {
namespace {

// The order counts: "a/b" is a towards b, and "b/a" is a separate record.
QString KeyOf(const QString& fromId, const QString& toId) {
    return fromId + '/' + toId;
}

QStringList TextsOf(const std::vector<Object>& records, std::string_view key) {
    QStringList texts;
    for (const Object& record : records) {
        texts.append(TextAt(record, key));
    }
    return texts;
}

} // namespace

bool Relations::Has(const QString& fromId, Relation relation, const QString& toId) const {
    return StoreOf(relation).Find(KeyOf(fromId, toId)).has_value();
}

// The key comes from the pair, so setting a relation again addresses the same record.
void Relations::Set(const QString& fromId, Relation relation, const QString& toId, bool holds) {
    if (holds) {
        StoreOf(relation).Put(
            Record({{"id", KeyOf(fromId, toId)}, {"profile_id", fromId}, {"target_id", toId}}));
    } else {
        StoreOf(relation).Remove(KeyOf(fromId, toId));
    }
}

QStringList Relations::From(const QString& fromId, Relation relation) const {
    return TextsOf(StoreOf(relation).OwnedBy(fromId), "target_id");
}

QStringList Relations::To(const QString& toId, Relation relation) const {
    return TextsOf(StoreOf(relation).Where("target_id", toId), "profile_id");
}

Collection Relations::StoreOf(Relation relation) const {
    return call.Store(relation == Relation::Follows ? "follows" : "ignores");
}

} // namespace Vexlin::Sandbox
