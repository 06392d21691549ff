#pragma once

namespace Vexlin {
namespace NetworkUtility {

/// The three families of back ends.
enum class Server {
    /// Form posts to relative paths, such as "profile/show".
    Legacy,
    /// JSON to relative paths.
    Pellum,
    /// The main one: signed JSON to "service://path".
    Drovel,
};

enum class HttpVerb { None = -1, Create, Delete, Get, Head, Post, Put };

} // namespace NetworkUtility

using NetworkUtility::HttpVerb;
using NetworkUtility::Server;

} // namespace Vexlin
