#include "engine/qml/QmlTypes.h"

#include <QUrl>
#include <QtQml/qqml.h>

#include <utility>
#include <vector>

namespace Vexlin {
namespace {

std::vector<void (*)()>& PendingLists() {
    static std::vector<void (*)()> lists;
    return lists;
}

} // namespace

void RegisterQmlTypes() {
    for (const auto registerTypes : std::exchange(PendingLists(), {})) {
        registerTypes();
    }
    qmlRegisterModule(QmlModuleName, 1, 0);
}

QmlTypeList::QmlTypeList(void (*registerTypes)()) {
    PendingLists().push_back(registerTypes);
}

void RegisterQmlFile(const char* url, const char* typeName) {
    qmlRegisterType(QUrl(QString::fromUtf8(url)), QmlModuleName, 1, 0, typeName);
}

void RegisterQmlNamespace(const QMetaObject& metaObject) {
    qmlRegisterNamespaceAndRevisions(&metaObject, QmlModuleName, 1);
}

} // namespace Vexlin
