#pragma once

namespace Vexlin {

/// How an account signs in. On the wire it is the name in lower case.
enum class LoginAuthType { Unknown = -1, Norka, Facebook, Twitter, Google, Apple, Anonymous, GDPR };

} // namespace Vexlin
