/*
 * Stores each setter's colours at Init and blends them towards the target by the share of progress
 * it is given. Init has to come first; until then the lists are empty and nothing is coloured.
 */
#include "ui/sequences/SequenceActionColorSetterTransition.h"

namespace Vexlin {

void SequenceActionColorSetterTransition::Init(Color color,
                                               const QList<Ref<Fields::ColorPropertyFieldSetter>>& setters) {
    targetValue = Fields::ToByteColor(color);
    colorSetters = setters;
    startValues.clear();
    for (const Ref<Fields::ColorPropertyFieldSetter>& setter : setters) {
        // A missing setter still gets an empty store, so that both lists keep the same indexes.
        startValues.append(setter ? setter->GenerateColorStore()
                                  : Fields::ColorPropertyFieldSetter::ColorStore{});
    }
}

void SequenceActionColorSetterTransition::UpdateProgress(float pctComplete) {
    for (qsizetype index = 0; index < colorSetters.size() && index < startValues.size(); ++index) {
        if (const Ref<Fields::ColorPropertyFieldSetter>& setter = colorSetters[index]) {
            setter->ApplyColor(targetValue, startValues[index], pctComplete);
        }
    }
}

} // namespace Vexlin
