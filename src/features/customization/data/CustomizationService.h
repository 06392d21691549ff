#pragma once

#include "core/network/Service.h"
#include "engine/tasks/Task.h"
#include "features/customization/data/CustomizationOptions.h"

namespace Vexlin::Customization {

/// What a call of the customization service brought back. Only the presence of "data" makes it a success.
template <class T>
struct CustomizationAnswer {
    bool Ok = false;
    T Payload{};
};

/// The server client of profile customization. A call whose token is cancelled before its answer ends as
/// cancelled, and brings nothing back.
class CustomizationService : public Service<CustomizationService> {
public:
    static constexpr auto ProfileIdFilterKey = "profile_id";

    /// The definitions of the running edition, as a new table.
    Task<CustomizationAnswer<CustomizationOptionsPtr>> FetchDefinitions(CancellationToken token = {});
    /// The records of these profiles, as the server sends them: some may be missing, in any order.
    Task<CustomizationAnswer<std::optional<QList<CustomizationData>>>>
    FetchCustomizations(QStringList profileIds, CancellationToken token = {});
    /// The signed-in user's own record, which the server makes on first asking.
    Task<CustomizationAnswer<CustomizationDataPtr>> FetchCreateCustomization(QString ownProfileId,
                                                                             CancellationToken token = {});
    /// The server applies a selection to the user whose token the request carries. A null selection sets the
    /// slot to none.
    Task<CustomizationAnswer<CustomizationDataPtr>> SelectCustomization(QString customizationType,
                                                                        QString customizationSelection);
    Task<CustomizationAnswer<CustomizationDataPtr>>
    SelectMultipleCustomizations(QStringList customizationTypes, QStringList customizationSelections);
};

} // namespace Vexlin::Customization
