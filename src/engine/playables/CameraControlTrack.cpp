/*
 * Blends camera values from the clips of a timeline track by their weights and writes them to the
 * bound camera. The first frame that has a camera only records its values; later frames blend
 * against that record. Stopping writes the record back and drops it, so that the next run records
 * anew.
 */
#include "engine/playables/CameraControlTrack.h"

#include "engine/space/Camera.h"

namespace Vexlin {
namespace {

struct CameraValues {
    float fieldOfView = 0;
    float depth = 0;
    float size = 0;
    float farPlane = 0;
    float nearPlane = 0;

    static CameraValues Of(const Camera& camera) {
        // Filled in the order of the fields, with the far plane before the near one. All are
        // floats, so a swap would go unnoticed.
        return {camera.FieldOfView(), camera.Depth(), camera.OrthographicSize(), camera.FarClipPlane(),
                camera.NearClipPlane()};
    }

    void ApplyTo(Camera& camera) const {
        camera.SetFieldOfView(fieldOfView);
        camera.SetDepth(depth);
        camera.SetOrthographicSize(size);
        camera.SetFarClipPlane(farPlane);
        camera.SetNearClipPlane(nearPlane);
    }
};

class CameraControlMixer : public TimelineBehaviour {
public:
    void ProcessFrame(const TimelineFrame& frame) override {
        camera = frame.Binding<Camera>();
        if (!camera) {
            return;
        }
        // The first frame only notes what the camera had.
        if (!defaults) {
            defaults = CameraValues::Of(*camera);
            return;
        }
        if (frame.inputs.empty()) {
            return;
        }
        CameraValues blended;
        float totalWeight = 0;
        for (const TimelineInput& input : frame.inputs) {
            const auto* clip = static_cast<const CameraControlClip*>(input.clip);
            const float w = input.weight;
            totalWeight += w;
            // A value that the clip does not control still takes its share, from the recorded one.
            // Otherwise the sum would sink towards zero.
            blended.fieldOfView += w * (clip->updateFieldOfView ? clip->fieldOfView : defaults->fieldOfView);
            blended.depth += w * (clip->updateDepth ? clip->depth : defaults->depth);
            blended.size += w * (clip->updateSize ? clip->size : defaults->size);
            blended.farPlane += w * (clip->updateClippingPlane ? clip->farPlane : defaults->farPlane);
            blended.nearPlane += w * (clip->updateClippingPlane ? clip->nearPlane : defaults->nearPlane);
        }
        // The weight left over goes to the recorded values. With a recorded field of view of 60
        // and one clip of 40 at weight 0.25, the result is 10 + 45 = 55.
        const float rest = 1 - totalWeight;
        blended.fieldOfView += rest * defaults->fieldOfView;
        blended.depth += rest * defaults->depth;
        blended.size += rest * defaults->size;
        blended.farPlane += rest * defaults->farPlane;
        blended.nearPlane += rest * defaults->nearPlane;
        blended.ApplyTo(*camera);
    }

    void OnStop() override {
        // No frame is passed in here, so the camera kept from the last processed frame is used.
        if (defaults && camera) {
            defaults->ApplyTo(*camera);
        }
        defaults.reset();
    }

private:
    Ref<Camera> camera;
    std::optional<CameraValues> defaults;
};

} // namespace

std::unique_ptr<TimelineBehaviour> CameraControlTrack::CreateMixer() {
    return std::make_unique<CameraControlMixer>();
}

} // namespace Vexlin
