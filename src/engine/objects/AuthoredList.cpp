/*
 * Backs a QML list property with an AuthoredSources, whose changed flag makes AuthoredList resolve
 * its Refs again at the next read.
 */
#include "engine/objects/AuthoredList.h"

namespace Vexlin::Detail {
namespace {

using List = QQmlListProperty<QObject>;

AuthoredSources& SourcesOf(List* list) {
    return *static_cast<AuthoredSources*>(list->data);
}

void Append(List* list, QObject* object) {
    SourcesOf(list).objects.append(object);
    SourcesOf(list).changed = true;
}

qsizetype Count(List* list) {
    return SourcesOf(list).objects.size();
}

QObject* At(List* list, qsizetype index) {
    // Null for an index outside the list, and for an object destroyed since it was added.
    return SourcesOf(list).objects.value(index);
}

void Clear(List* list) {
    SourcesOf(list).objects.clear();
    SourcesOf(list).changed = true;
}

} // namespace

QQmlListProperty<QObject> AuthoredSources::Property(QObject* owner) {
    return {owner, this, &Append, &Count, &At, &Clear};
}

} // namespace Vexlin::Detail
