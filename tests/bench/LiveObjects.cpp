#include "tests/bench/LiveObjects.h"

#include <QtCore/private/qhooks_p.h>

#include <atomic>

namespace Vexlin::Bench {
namespace {

std::atomic<long> count = 0;
QHooks::AddQObjectCallback previousAdd = nullptr;
QHooks::RemoveQObjectCallback previousRemove = nullptr;

void Added(QObject* object) {
    ++count;
    if (previousAdd) {
        previousAdd(object);
    }
}

void Removed(QObject* object) {
    --count;
    if (previousRemove) {
        previousRemove(object);
    }
}

} // namespace

void LiveObjects::Install() {
    previousAdd = reinterpret_cast<QHooks::AddQObjectCallback>(qtHookData[QHooks::AddQObject]);
    previousRemove = reinterpret_cast<QHooks::RemoveQObjectCallback>(qtHookData[QHooks::RemoveQObject]);
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&Added);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&Removed);
}

long LiveObjects::Count() {
    return count;
}

} // namespace Vexlin::Bench
