/*
 * Sums the weighted colours of an image's clips each frame and fills the weight they leave with
 * the colour the image had before. The first frame with a bound image notes that colour and
 * changes nothing. OnStop writes it back and clears isInitiated, so that the next run notes it
 * afresh.
 */
#include "engine/playables/ImageControlTrack.h"

#include "engine/controls/Graphic.h"
#include "engine/playables/ColorBlend.h"

namespace Vexlin {
namespace {

class ImageControlMixer : public TimelineBehaviour {
public:
    void ProcessFrame(const TimelineFrame& frame) override {
        image = frame.Binding<Graphic>();
        if (!image) {
            return;
        }
        // The first frame only notes what the image had.
        if (!isInitiated) {
            defaultColor = image->GetColor();
            isInitiated = true;
            return;
        }
        // Without inputs the image keeps the colour written last instead of going back to its own.
        if (frame.inputs.empty()) {
            return;
        }
        Color color;
        float totalWeight = 0;
        for (const TimelineInput& input : frame.inputs) {
            color =
                color + Color(static_cast<const ImageControlClip*>(input.clip)->colorValue) * input.weight;
            totalWeight += input.weight;
        }
        image->SetColor(BlendTowards(color, defaultColor, 1 - totalWeight));
    }

    void OnStop() override {
        if (isInitiated && image) {
            image->SetColor(defaultColor);
        }
        isInitiated = false;
    }

private:
    Ref<Graphic> image;
    bool isInitiated = false;
    Color defaultColor = Color::White();
};

} // namespace

std::unique_ptr<TimelineBehaviour> ImageControlTrack::CreateMixer() {
    return std::make_unique<ImageControlMixer>();
}

} // namespace Vexlin
