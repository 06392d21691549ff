#pragma once

#include "core/network/records/IPagedRequest.h"
#include "core/network/records/Request.h"

namespace Vexlin {

inline constexpr int DefaultPageCount = 150;

/// A query for one page of records. A class derived from it must declare RECORD to be copied whole.
struct PagedRequest : Request, IPagedRequest {
    RECORD(PagedRequest, Request);
    FIELD(int, Page, "page", 1);
    FIELD(int, PageCount, "page_count", DefaultPageCount);

    int GetPage() const override { return Page; }
    void SetPage(int page) override { Page = page; }
    int GetPageCount() const override { return PageCount; }
    CancellationToken GetCancellationToken() const override { return pageToken; }
    void SetCancellationToken(const CancellationToken& token) override { pageToken = token; }
    std::shared_ptr<IPagedRequest> ShallowCopy() const override { return ShallowCopyOf(*this); }

    /// A token that is cancelled when the list drops this page or the caller drops the whole operation.
    CancellationToken GetCorrelatedToken(const CancellationToken& token) const {
        return Request::GetCorrelatedToken(pageToken, token);
    }

    /// The same for a request that may be null.
    static CancellationToken GetCancellationTokenFor(const IPagedRequest* pagedRequest,
                                                     const CancellationToken& token) {
        return pagedRequest ? Request::GetCorrelatedToken(pagedRequest->GetCancellationToken(), token)
                            : token;
    }

private:
    CancellationToken pageToken;
};

/// A page of a query without updates, whose containers are filled directly.
struct PagedSimpleRequest : SimpleRequest {
    RECORD(PagedSimpleRequest, SimpleRequest);
    FIELD(int, Page, "page", 1);
    FIELD(int, PageCount, "page_count", DefaultPageCount);
};

struct SortedPagedRequest : PagedSimpleRequest {
    RECORD(SortedPagedRequest, PagedSimpleRequest);
    FIELD(std::shared_ptr<ValueList>, Sorts, "sorts", std::make_shared<ValueList>());
};

} // namespace Vexlin
