#pragma once

#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleManager.h"
#include "core/assets/TextureManager.h"
#include "core/images/DiskCacheManager.h"
#include "core/images/MemoryCacheManager.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "tests/core/session/SessionTest.h"

namespace Vexlin::Testing {

/// A signed-in user with the sandbox's card catalogue and the picture caches running, on a shown window: the
/// ground of the tests that build real cards.
class CatalogueCardTest : public ServerTest {
protected:
    CatalogueCardTest() {
        SessionPorts::Popups = around;
        Collectibles::CardPorts::CurrentProfileId = [this] { return profileId; };
        NorkaPlayerPrefs::p_ProfileId.SetValue(profileId);
        EXPECT_TRUE(Await(manager->StartupAsync()));
        Await(MemoryCacheManager::Create()->StartupAsync());
        Await(DiskCacheManager::Create()->StartupAsync());
        Await(TextureManager::Create()->StartupAsync());
        ShowWindow();
    }

    ~CatalogueCardTest() override { Collectibles::CardPorts::CurrentProfileId = nullptr; }

    /// The catalogue's card of that id, or none.
    Collectibles::CollectibleModelPtr Card(const QString& id) {
        const auto cards = Await(manager->GetGroupedCollectiblesByIdAsync({id}, {}));
        return cards && cards->Contains(id) ? cards->At(id) : nullptr;
    }

    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    QString profileId = SignInAs();
    SingletonRef<Collectibles::CollectibleManager> manager = Collectibles::CollectibleManager::Create();
};

} // namespace Vexlin::Testing
