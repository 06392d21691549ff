/*
 * Loads and instantiates a template through the shared AssetRegistry, then releases it step by
 * step to see what each release frees. Assets are counted by holds and instances are tracked per
 * reference, so every successful load or instantiation here is matched by one release. One release
 * more must return false.
 */
#include "core/assets/AssetRegistry.h"

#include "engine/objects/SceneObject.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

constexpr auto Template = "ShimmerTemplate";

using Assets = EngineTest;

TEST_F(Assets, OneReferencesReleaseLeavesTheOthersHold) {
    AssetRegistry& registry = *AssetRegistry::Instance();
    const BundleReference first(Template);
    const BundleReference second(Template);
    // A std::monostate in the result means that nothing was loaded.
    EXPECT_FALSE(std::holds_alternative<std::monostate>(Await(registry.LoadAssetAsync(first, "first", {}))));
    EXPECT_FALSE(
        std::holds_alternative<std::monostate>(Await(registry.LoadAssetAsync(second, "second", {}))));

    EXPECT_TRUE(registry.ReleaseAsset(first));
    EXPECT_TRUE(registry.ReleaseAsset(second));
    EXPECT_FALSE(WasLogged("that holds nothing")) << "the second reference kept its hold";
    EXPECT_FALSE(registry.ReleaseAsset(second)) << "the last hold freed the asset";
}

TEST_F(Assets, AFailedLoadIsNotRememberedAndEachInstanceIsTracked) {
    AssetRegistry& registry = *AssetRegistry::Instance();
    ExpectProblem("Failed to load bundleRef=NoSuchTemplate");
    const BundleReference missing("NoSuchTemplate");
    EXPECT_TRUE(
        std::holds_alternative<std::monostate>(Await(registry.LoadAssetAsync(missing, "missing", {}))));
    // The failed load took no hold, so there is nothing to give back.
    EXPECT_FALSE(registry.ReleaseAsset(missing));

    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const BundleReference reference(Template);
    const Ref<SceneObject> older = Await(registry.InstantiateAsync(parent, reference, "older", {}));
    const Ref<SceneObject> newer = Await(registry.InstantiateAsync(parent, reference, "newer", {}));
    ASSERT_TRUE(older && newer);

    // Releasing by reference takes the newest instance first.
    EXPECT_TRUE(registry.ReleaseInstance(reference));
    // The Ref is checked after frames have run, by which time the destroyed object has made it
    // false.
    StepFrames();
    EXPECT_FALSE(newer);
    EXPECT_TRUE(older);
    EXPECT_TRUE(registry.ReleaseInstance(reference));
    StepFrames();
    EXPECT_FALSE(older);
    EXPECT_FALSE(registry.ReleaseInstance(reference));
}

} // namespace
} // namespace Vexlin::Testing
