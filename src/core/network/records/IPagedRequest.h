#pragma once

#include "engine/tasks/Cancellation.h"

#include <memory>

namespace Vexlin {

/// What a paged list needs of a request: it keeps one as a template and copies it for each page.
class IPagedRequest {
public:
    virtual ~IPagedRequest() = default;

    /// Pages count from 1.
    virtual int GetPage() const = 0;
    virtual void SetPage(int page) = 0;
    /// The records on a page.
    virtual int GetPageCount() const = 0;

    /// Cancelled when the list no longer wants this page.
    virtual CancellationToken GetCancellationToken() const = 0;
    virtual void SetCancellationToken(const CancellationToken& token) = 0;

    /// A copy of the request's own class.
    virtual std::shared_ptr<IPagedRequest> ShallowCopy() const = 0;
};

} // namespace Vexlin
