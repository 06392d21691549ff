/*
 * Hands the pack view the shared factory that makes its items.
 */
#include "features/packs/presentation/PackItems.h"

namespace Vexlin::Packs {

Templates::TemplateFactoryBase* PackView::FamilyFactory() const {
    return PackFactory::Instance().Get();
}

} // namespace Vexlin::Packs
