#pragma once

#include "engine/objects/Authored.h"

#include <QQmlComponent>

namespace Vexlin::Store {

/// One tier and the side-bar button template that stands for it.
class DPMProductInfoRow : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ProductType {
        Standard = 0,
        Super = 1,
        Premium = 2,
        Ultimate = 3,
        Mega = 4,
        Ultra = 5,
        Bundle = 6
    };
    Q_ENUM(ProductType)

    using QObject::QObject;

    AUTHORED(Vexlin::Store::DPMProductInfoRow::ProductType, productType, ProductType::Standard);
    AUTHORED_TEMPLATE(button);
};

/// The settings asset of the direct-purchase views: which side-bar button template shows each tier.
class DPMProductInfoSO : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProductType = DPMProductInfoRow::ProductType;

    static constexpr auto STANDARD = "STANDARD";
    static constexpr auto SUPER = "SUPER";
    static constexpr auto PREMIUM = "PREMIUM";
    static constexpr auto ULTIMATE = "ULTIMATE";
    static constexpr auto MEGA = "MEGA";
    static constexpr auto ULTRA = "ULTRA";
    static constexpr auto BUNDLE = "BUNDLE";

    using QObject::QObject;

    /// Labels are compared exactly; callers upper-case a store item's label first.
    static std::optional<ProductType> GetProductType(const QString& dpmLabel);
    /// None for an unknown label; a known label without a row logs an error.
    ObjectTemplate GetButtonTemplate(const QString& dpmLabel) const;
    ObjectTemplate GetDefaultTemplate() const { return defaultSideBarButton; }

private:
    AUTHORED_TEMPLATE(defaultSideBarButton);
    AUTHORED_LIST(DPMProductInfoRow, info);
};

} // namespace Vexlin::Store
