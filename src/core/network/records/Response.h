#pragma once

#include "core/network/records/Error.h"

namespace Vexlin {

template <class T = void>
struct Response;

/// The envelope of every answer of the main back end. `Response<>` is the bare one, without a payload.
template <>
struct Response<void> {
    RECORD(Response);
    /// The status as the body states it, which need not be that of the transfer.
    FIELD(int, HttpStatusCode, "status");
    FIELD(std::optional<Vexlin::Error>, Error, "error");
};

namespace Detail {

template <class T>
struct PayloadOf {
    using Type = std::optional<T>;
};

template <class T>
struct PayloadOf<std::optional<T>> {
    using Type = std::optional<T>;
};

template <class T>
struct PayloadOf<std::shared_ptr<T>> {
    using Type = std::shared_ptr<T>;
};

} // namespace Detail

/// A `T` that may be absent: an optional, unless `T` is one, or a shared pointer, already.
template <class T>
using Payload = typename Detail::PayloadOf<T>::Type;

/// An envelope with a payload.
template <class T>
struct Response : Response<> {
    RECORD(Response, Response<>);
    FIELD(Payload<T>, Data, "data");

    bool IsSuccessWithData() const { return Data && !Error; }
};

template <class T = void>
using ResponsePtr = std::shared_ptr<Response<T>>;

/// The answer of the count endpoints.
struct CountResponse : Response<> {
    RECORD(CountResponse, Response<>);
    FIELD(int, Count, "count");
};

} // namespace Vexlin
