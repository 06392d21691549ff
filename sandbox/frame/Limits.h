#pragma once

#include "sandbox/frame/Json.h"

namespace Vexlin::Sandbox {

/// The most that a request may give under one name, at any depth of its body: characters of a text, or
/// items of a list or members of an object. A name that the table does not hold takes the default of its
/// kind.
struct Limit {
    std::string_view key;
    int most;
};

inline constexpr Limit TextLimits[] = {
    {"name", 64},                        // a curated collection's, a lineup player's
    {"new_curated_collection_name", 64}, // a copy's
    {"position", 64},                    // a lineup player's
    {"user_name", 64},                   // checked further as a sign-up's
    {"fan_name", 64},                    // the older families' user name
    {"identifier", 254},                 // a sign-in's name or e-mail address
    {"email", 254},                      // the longest that mail carries
    {"search", 200},                     // a search that a collector types
    {"comment", 1000},                   // trades and feeds, which hold theirs shorter
    {"post_text", 1000},                 // the collector timeline, which holds its shorter
    {"token", 4096},                     // a push token
};
inline constexpr int DefaultTextLimit = 16 * 1024; // receipts, proofs and tokens of sign-in providers

inline constexpr Limit ListLimits[] = {
    {"items", 100},  // a timeline post's, which holds its shorter
    {"lineup", 100}, // a contest lineup's players
};
inline constexpr int DefaultListLimit = 10'000;
/// Keys are names and ids.
inline constexpr int KeyLimit = 256;

/// Refuses the request (400) where its body gives more than the table allows, naming the field and its limit.
void CheckLimits(const Object& body);

} // namespace Vexlin::Sandbox
