#include "engine/qml/QmlTypes.h"

#include <QCoreApplication>
#include <QUrl>
#include <QtQml/qqml.h>

#include <future>
#include <utility>
#include <vector>

namespace Vexlin {
namespace {

std::vector<void (*)()>& PendingLists() {
    static std::vector<void (*)()> lists;
    return lists;
}

/// The registration begun ahead of the engine, on a thread of its own.
std::future<void>& Ahead() {
    static std::future<void> registering;
    return registering;
}

void RegisterPendingLists() {
    for (const auto registerTypes : std::exchange(PendingLists(), {})) {
        registerTypes();
    }
}

} // namespace

void RegisterQmlTypesAhead() {
    if (Ahead().valid()) {
        return;
    }
    Ahead() = std::async(std::launch::async, &RegisterPendingLists);
    // A run that ends before its engine is made, such as one that hands its link to a running app, must not
    // let the registry go while the thread still fills it.
    qAddPostRoutine([] {
        if (Ahead().valid()) {
            Ahead().wait();
        }
    });
}

void RegisterQmlTypes() {
    if (Ahead().valid()) {
        Ahead().get();
    }
    RegisterPendingLists();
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
