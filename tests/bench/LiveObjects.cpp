#include "tests/bench/LiveObjects.h"

#include <QtCore/private/qhooks_p.h>

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QThread>

#include <cxxabi.h>
#include <mutex>
#include <typeinfo>
#include <unordered_set>

namespace Vexlin::Bench {
namespace {

/// Objects are made and destroyed on every thread; the hooks run inside their constructors and destructors.
std::mutex guard;
std::unordered_set<const QObject*> live;
QHooks::AddQObjectCallback previousAdd = nullptr;
QHooks::RemoveQObjectCallback previousRemove = nullptr;

void Added(QObject* object) {
    {
        const std::scoped_lock lock(guard);
        live.insert(object);
    }
    if (previousAdd) {
        previousAdd(object);
    }
}

void Removed(QObject* object) {
    {
        const std::scoped_lock lock(guard);
        live.erase(object);
    }
    if (previousRemove) {
        previousRemove(object);
    }
}

/// The C++ type, which needs nothing of the object but its table: the meta-object of an object that QML made
/// can be gone while the object waits to be deleted.
QByteArray TypeName(const QObject& object) {
    const char* const mangled = typeid(object).name();
    int status = 0;
    char* const readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QByteArray name(status == 0 ? readable : mangled);
    std::free(readable);
    return name;
}

/// A thread of a pool starts when the pool has more work than threads and ends after a while without any,
/// with the dispatcher of its events: how many there are follows the work of the moment, not what the app
/// keeps. Holds the lock.
std::unordered_set<const QObject*> PoolThreadsAndTheirDispatchers() {
    std::unordered_set<const QObject*> threads;
    for (const QObject* object : live) {
        if (TypeName(*object) == "QThreadPoolThread") {
            threads.insert(object);
        }
    }
    std::unordered_set<const QObject*> left = threads;
    for (const QObject* object : live) {
        if (dynamic_cast<const QAbstractEventDispatcher*>(object) != nullptr &&
            threads.contains(object->thread())) {
            left.insert(object);
        }
    }
    return left;
}

} // namespace

void LiveObjects::Install() {
    previousAdd = reinterpret_cast<QHooks::AddQObjectCallback>(qtHookData[QHooks::AddQObject]);
    previousRemove = reinterpret_cast<QHooks::RemoveQObjectCallback>(qtHookData[QHooks::RemoveQObject]);
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&Added);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&Removed);
}

long LiveObjects::Count() {
    const std::scoped_lock lock(guard);
    return long(live.size() - PoolThreadsAndTheirDispatchers().size());
}

std::map<QByteArray, long> LiveObjects::CountByType() {
    // Nothing here makes a QObject, whose hook would wait for the lock held.
    std::map<QByteArray, long> types;
    const std::scoped_lock lock(guard);
    const std::unordered_set<const QObject*> left = PoolThreadsAndTheirDispatchers();
    for (const QObject* object : live) {
        if (!left.contains(object)) {
            ++types[TypeName(*object)];
        }
    }
    return types;
}

} // namespace Vexlin::Bench
