/*
 * Reads a loosely typed property value into an address and an optional area, has the pack view
 * show them, and passes the result back as the field's outcome.
 */
#include "features/store/presentation/packs/PackImagePropertyField.h"

#include "features/store/presentation/packs/Pack.h"

namespace Vexlin::Store {

namespace {

struct PackImage {
    QString url;
    std::optional<Rect> area;
};

/// The area of a picture, when all four of its numbers are there.
std::optional<Rect> AreaOf(const Value& value) {
    const ValueMap* area = value.AsMap();
    if (!area) {
        return std::nullopt;
    }
    const Value* x = area->Find("x");
    const Value* y = area->Find("y");
    const Value* width = area->Find("width");
    const Value* height = area->Find("height");
    // A partial area is refused as a whole, so a missing width cannot turn into a crop of zero
    // width.
    if (!x || !y || !width || !height || !x->IsNumber() || !y->IsNumber() || !width->IsNumber() ||
        !height->IsNumber()) {
        return std::nullopt;
    }
    return Rect(x->To<float>(), y->To<float>(), width->To<float>(), height->To<float>());
}

// Text is an address alone, and a pair adds the area. If the pair's area is unusable, the address
// is still kept and the picture is shown uncropped. Any other value gives an empty address, which
// the pack view reports as success.
PackImage Read(const Value& value) {
    if (value.IsText()) {
        return {value.ToString(), std::nullopt};
    }
    const ValueList* pair = value.AsList();
    if (pair && pair->size() == 2 && pair->at(0).IsText()) {
        return {pair->at(0).ToString(), AreaOf(pair->at(1))};
    }
    return {};
}

} // namespace

Task<TaskOutcome> PackImagePropertyField::SetValue(Value value) {
    if (!pack) {
        co_return TaskOutcome::Failure(Label() + " error - Failed to display package image because 'pack' "
                                                 "property is null");
    }
    const PackImage image = Read(value);
    // Caching is on for each picture shown through this field, which also lets a picture with an
    // area take the hashed path.
    const auto [shown, error] = co_await pack->Show(image.url, image.area, true);
    co_return TaskOutcome{shown, error};
}

void PackImagePropertyField::Cleanup() {
    if (pack) {
        pack->Hide();
    }
    PropertyField::Cleanup();
}

} // namespace Vexlin::Store
