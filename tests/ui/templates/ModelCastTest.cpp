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
    using Own = std::shared_ptr<Shown> (*)(Shown* made);
    const struct {
        const char* what;
        Own own;
    } ways[] = {
        // Owned, but left to be destroyed here, in the one place.
        {"owned", [](Shown* made) { return std::shared_ptr<Shown>(made, [](Shown*) {}); }},
        // Nothing owns it, so nothing but the address is there to tell one object from the next.
        {"owned by nothing",
         [](Shown* made) { return std::shared_ptr<Shown>(std::shared_ptr<Shown>(), made); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        alignas(std::max_align_t) std::byte place[std::max(sizeof(Card), sizeof(Pack))];
        Shown* const card = new (place) Card;
        ASSERT_NE(ModelCast<Priced>(way.own(card)), nullptr);
        std::destroy_at(card);
        Shown* const pack = new (place) Pack;
        ASSERT_EQ(pack, card);
        EXPECT_EQ(ModelCast<Priced>(way.own(pack)), nullptr);
        std::destroy_at(pack);
    }
}

} // namespace
} // namespace Vexlin::Templates
