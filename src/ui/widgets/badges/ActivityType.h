#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {
namespace ActivityTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(ActivityType)

/// The kinds of waiting things that badges count. The numbers are stored in templates.
enum class ActivityType {
    Spin = 0,
    Missions = 1,
    Trade = 2,
    Crafting = 3,
    Awards = 4,
    Claim = 5,
    Contests = 6,
    Mail = 7,
    Campaigns = 8,
    Threads = 9,
    Articles = 10,
    Fusion = 11,
    Progressions = 12,
};
Q_ENUM_NS(ActivityType)

} // namespace ActivityTypes

using ActivityTypes::ActivityType;

} // namespace Vexlin
