#include "ui/widgets/cyclers/CopyrightComponent.h"

#include "core/localization/I2Loc.h"
#include "core/localization/StringAndParams.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

void CopyrightComponent::Start() {
    QString term = "Common/COPYRIGHT";
    if (I2Loc::TryGet(term).isEmpty()) {
        term = "Common/Copyright"; // not a term: only some string tables spell it this way
    }
    const QString line = StringAndParams(term, {Clock::UtcNow().Year()}).ToLocalizedString();
    if (!line.isEmpty()) {
        copyrightText->SetText(line);
    }
}

} // namespace Vexlin
