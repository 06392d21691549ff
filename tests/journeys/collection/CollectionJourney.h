#pragma once

#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {

/// The steps that journeys through the own collection share.
class CollectionJourney : public Journey {
protected:
    /// Signs in and opens the own collection, and lets its first page's cards settle.
    void OpenOwnCollection() {
        LaunchSignedIn();
        ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
        WaitFor(Locator("CollectibleThumbnail").Nth(1));
        StepTime(3s);
    }

    void OpenSortFilter() {
        Tap("CollectionSortFilter");
        WaitFor("Choices");
        StepTime(1s);
    }

    /// Opens the sort and filter popup, switches one option and accepts.
    void ChooseInSortFilter(const Locator& option) {
        OpenSortFilter();
        ScrollTo(option, "Choices");
        Tap(option);
        Tap("Accept");
    }
};

} // namespace Vexlin::Testing
