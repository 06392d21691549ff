#pragma once

#include "sandbox/catalogue/Catalogue.h"
#include "sandbox/frame/Json.h"

namespace Vexlin::Sandbox {

/// The categories, sorts and filters that each screen of cards offers.
Object BinderSettings(const Catalogue& catalogue);

/// The field whose values are the pages of the category that sorts by `sortKey`.
std::string_view CategoryField(std::string_view sortKey);

} // namespace Vexlin::Sandbox
