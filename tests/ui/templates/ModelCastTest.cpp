#include "ui/templates/ModelCast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>

namespace Vexlin::Templates {
namespace {

struct Shown {
    virtual ~Shown() = default;
};

struct Priced {
    virtual ~Priced() = default;
    virtual int Price() const = 0;
};

struct Card : Shown, Priced {
    int Price() const override { return 3; }
};

struct Pack : Shown {};

TEST(ModelCast, CastsEachObjectAsDynamicCastDoesWhateverCameBefore) {
    const std::shared_ptr<Shown> card = std::make_shared<Card>();
    const std::shared_ptr<Shown> pack = std::make_shared<Pack>();
    // Again and in turn, as the views of one item cast its model, and then those of the next item.
    for (const std::shared_ptr<Shown>& model : {card, card, pack, card, pack, pack, card}) {
        const std::shared_ptr<Priced> priced = ModelCast<Priced>(model);
        EXPECT_EQ(priced, std::dynamic_pointer_cast<Priced>(model));
        if (priced) {
            EXPECT_EQ(priced->Price(), 3);
            EXPECT_FALSE(priced.owner_before(model) || model.owner_before(priced));
        }
    }
    EXPECT_EQ(ModelCast<Priced>(std::shared_ptr<Shown>()), nullptr);
}

TEST(ModelCast, AnotherObjectWhereTheLastOneWasIsCastAnew) {
    alignas(std::max_align_t) std::byte place[std::max(sizeof(Card), sizeof(Pack))];
    const auto ownedAt = [](auto* made) {
        return std::shared_ptr<Shown>(made, [](auto* gone) { std::destroy_at(gone); });
    };
    const Shown* cardAt = nullptr;
    {
        const std::shared_ptr<Shown> card = ownedAt(new (place) Card);
        cardAt = card.get();
        ASSERT_NE(ModelCast<Priced>(card), nullptr);
    }
    const std::shared_ptr<Shown> pack = ownedAt(new (place) Pack);
    ASSERT_EQ(pack.get(), cardAt);
    EXPECT_EQ(ModelCast<Priced>(pack), nullptr);
}

} // namespace
} // namespace Vexlin::Templates
