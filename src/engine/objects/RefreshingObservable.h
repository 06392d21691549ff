#pragma once

#include "engine/objects/Authored.h"

/// An OBSERVABLE whose change also calls `Refresh()`, a member of the class, once the change signal has
/// reached those who listen (QML's bindings and handlers first, as always): `OBSERVABLE_REFRESHING(qreal,
/// radius, Radius, Reshape, 0);`. It does what connecting `radiusChanged` to `Reshape` in the constructor
/// would, without a connection for each such property of each item made: a text has nineteen. `Refresh` may
/// be any member function of the class that takes no arguments, such as `update`.
#define OBSERVABLE_REFRESHING(Type, name, Name, Refresh, ...)                                                \
    VEXLIN_OBSERVABLE(Type, name, Name, Refresh();, __VA_ARGS__)
