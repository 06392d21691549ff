#pragma once

#include "engine/records/Record.h"
#include "engine/text/Color.h"

namespace Vexlin::Upgradeables {

/// An upgradeable set as the upgrades screen and its pickers read it.
class IUpgradeableSetInfo {
public:
    struct Wave {
        RECORD(Wave);
        FIELD(QString, wave_name);
        FIELD(QString, variant_id);
    };

    virtual ~IUpgradeableSetInfo() = default;

    virtual QString Id() const = 0;
    virtual QString ImageUrl() const = 0;
    virtual QString Name() const = 0;
    virtual int TokenCount() const = 0;
    /// The colour of the set's token icon.
    virtual Color TokenColor() const = 0;
    virtual QString VariantId() const = 0;
    virtual void SetVariantId(const QString& variantId) = 0;
    virtual QList<Wave> Waves() const = 0;
    virtual void SetTokenCount(int count) = 0;
};

using UpgradeableSetInfoPtr = std::shared_ptr<IUpgradeableSetInfo>;

} // namespace Vexlin::Upgradeables

namespace Vexlin::Fusion {

/// One upgradeable set of the user's, with the wave chosen on this device.
struct UpgradeableSetDTO : Upgradeables::IUpgradeableSetInfo {
    RECORD(UpgradeableSetDTO);
    FIELD(QString, collection_id);
    FIELD(QString, image);
    FIELD(QString, set_name);
    FIELD(int, set_tokens);
    FIELD(QList<Wave>, waves);

    QString Id() const override { return collection_id; }
    QString ImageUrl() const override { return image; }
    QString Name() const override { return set_name; }
    int TokenCount() const override { return set_tokens; }
    /// Picked by the id's last hexadecimal digit; white when it has none.
    Color TokenColor() const override;
    /// The local choice, else the only wave's, else empty.
    QString VariantId() const override;
    void SetVariantId(const QString& variantId) override { chosenVariantId = variantId; }
    QList<Wave> Waves() const override { return waves; }
    void SetTokenCount(int count) override { set_tokens = count; }

private:
    std::optional<QString> chosenVariantId;
};

struct UpgradeableSetsDTO {
    RECORD(UpgradeableSetsDTO);
    FIELD(std::optional<QList<UpgradeableSetDTO>>, my_upgrade_sets);
    FIELD(int, total_count);
};

} // namespace Vexlin::Fusion
