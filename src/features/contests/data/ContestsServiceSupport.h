#pragma once

#include "cards/collectibles/CardPorts.h"
#include "core/logging/VELog.h"
#include "core/network/Drovel.h"
#include "core/time/ExtendedTime.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Workers.h"
#include "engine/text/Format.h"
#include "features/contests/data/ContestsService.h"

#include <exception>

/// What the operations of the contests client share. Only its own source files include this.
namespace Vexlin::Contests::Support {

inline double Now() {
    return ExtendedTime::RealtimeSinceStartup();
}

inline QString CurrentProfileId() {
    return Collectibles::CardPorts::ProfileId();
}

/// The message of the exception being handled.
inline QString CurrentFault() {
    try {
        throw;
    } catch (const std::exception& fault) {
        return QString::fromUtf8(fault.what());
    } catch (...) {
        return QStringLiteral("Unknown fault");
    }
}

/// Logs "prefix: fault" as an error and gives it back.
inline QString LogFault(const QString& format) {
    const QString text = Format(format, CurrentFault());
    VELog::LogError(text);
    return text;
}

/// A request that names its select list and filters.
inline SimpleRequest Select(const ValueList& selectFields, ValueMap filters) {
    SimpleRequest request;
    request.SelectFields = std::make_shared<ValueList>(selectFields);
    request.FilterFields = std::make_shared<ValueMap>(std::move(filters));
    return request;
}

inline ValueList ToValueList(const QStringList& ids) {
    ValueList list;
    for (const QString& id : ids) {
        list.append(id);
    }
    return list;
}

/// The general code as the operation's own, by name.
template <class TCode>
TCode CodeOf(const ResponseCheck& check) {
    return TryCastResponseCode(TCode::UNKNOWN_ERROR, check.Code);
}

/// Throws when a successful answer carried no payload, which the operations treat as a fault.
template <class T>
const T& Required(const std::shared_ptr<T>& data) {
    if (!data) {
        throw std::runtime_error("The answer has no data");
    }
    return *data;
}

} // namespace Vexlin::Contests::Support
