/*
 * Turns icon addresses and names into tokens, and sizes into edge lengths: `icon:mail` has the
 * path `mail`, which becomes the token of type `icon` and variant `mail`.
 */
#include "ui/design/tokens/TokenData.h"

#include "ui/design/theme/Icons.h"

namespace Vexlin {
namespace {

IconTokenData FromAddress(const QString& address) {
    return address.isEmpty() ? IconTokenData() : IconTokenData::Named(QUrl(address).path());
}

} // namespace

IconTokenData IconTokenData::Named(const QString& name) {
    return {{Icons::RecordId, name}, std::nullopt};
}

void IconTokenData::AcceptAddresses() {
    if (!QMetaType::hasRegisteredConverterFunction<QString, IconTokenData>()) {
        QMetaType::registerConverter<QString, IconTokenData>(FromAddress);
    }
}

float IconSizes::Dimension(Size size) {
    // Indexed by `Size`, so both must keep one order: `Md` is 2, giving 48.
    static constexpr std::array<float, 5> sizeDimensions = {0, 32, 48, 64, 80};
    return sizeDimensions.at(static_cast<std::size_t>(size));
}

} // namespace Vexlin
