/*
 * Plays the server for paged lists: the callback from Source records each request as an open call,
 * and the test completes it later through Answer. Models are shared strings that spell their own
 * index, so a test can tell which item landed where.
 */
#pragma once

#include "core/network/records/PagedRequest.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "ui/lists/PagedData.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {

using namespace Lists;

using Model = std::shared_ptr<QString>;
using Models = QList<Model>;

// MakeModels(150, 10) gives "150" to "159", and a count of 0 gives an empty list.
inline Models MakeModels(int first, int count) {
    Models models;
    for (int index = first; index < first + count; ++index) {
        models.append(std::make_shared<QString>(QString::number(index)));
    }
    return models;
}

// A null model reads as "-", which is how the tests spell "no such item".
inline QString Text(const Model& model) {
    return model ? *model : QString("-");
}

/// A server list whose pages the test answers by hand, one call at a time.
template <class TResponse>
struct FakeSource {
    struct Call {
        std::shared_ptr<PagedRequest> request;
        TaskCompletionSource<std::optional<TResponse>> answer;
    };

    /// The service call, on behalf of `owner`.
    typename PagedData<PagedRequest, Model, TResponse>::DataSource
    Source(const Lifetime& owner = Lifetime::Forever()) {
        // The callback captures this, so the source must outlive the calls made to it and must not
        // be moved.
        return {owner, [this](std::shared_ptr<PagedRequest> request) {
                    const TaskCompletionSource<std::optional<TResponse>> answer;
                    if (honoursCancellation) {
                        // As the network does: a cancelled request ends without an answer.
                        registrations.push_back(request->GetCancellationToken().Register(
                            [answer] { answer.TrySetResult(std::optional<TResponse>()); }));
                    }
                    calls.append({request, answer});
                    return answer.GetTask();
                }};
    }

    // Pages appear in the order asked, with repeats and cancelled calls included, so {1, 1} means
    // page 1 was pulled twice.
    QList<int> Pages() const {
        QList<int> pages;
        for (const Call& call : calls) {
            pages.append(call.request->GetPage());
        }
        return pages;
    }

    /// Answers the oldest open call of the page.
    void Answer(int page, std::optional<TResponse> response) {
        // Completed calls are skipped, so with pages {1, 1} both open, the first Answer(1) ends
        // the older call and the second ends the newer.
        for (Call& call : calls) {
            if (call.request->GetPage() == page && !call.answer.IsCompleted()) {
                call.answer.TrySetResult(std::move(response));
                return;
            }
        }
        ADD_FAILURE() << "no open call for page " << page;
    }

    QList<Call> calls;
    bool honoursCancellation = true;
    std::vector<Registration> registrations;
};

// PageCount is the number of items on a page: with 150, index 149 is on page 1 and index 150 on
// page 2.
inline std::shared_ptr<PagedRequest> Template(int pageCount) {
    auto request = std::make_shared<PagedRequest>();
    request->PageCount = pageCount;
    return request;
}

using ListSource = FakeSource<Models>;
using CountSource = FakeSource<ModelsWithCount<Model>>;

} // namespace Vexlin::Testing
