#pragma once

#include <QString>

#include <cstdint>

namespace Vexlin::Sandbox {

/// A colour as 0xRRGGBB, which is also its wire form.
using Rgb = std::uint32_t;

struct League {
    QString id;
    QString name;
    QString shortName; ///< Also names the logo.
    Rgb color = 0;
};

/// The device on a team's crest.
enum class Emblem { Star, Bolt, Peaks, Crown, Waves, Flame, Anchor, Sun, Wings, Moon, Pine, Tower };

/// How the second colour lies on a team's shirt.
enum class Kit { Plain, Stripes, Hoops, Sash, Halves, Chevron };

/// A club; cards call it their affiliation.
struct Team {
    QString id; ///< Also names the logo.
    QString leagueId;
    QString location;
    QString alias;
    Rgb color = 0;
    Rgb secondColor = 0;
    Emblem emblem = Emblem::Star;
    Kit kit = Kit::Plain;
    bool prefixed = false; ///< The location is only a prefix, such as "FC".

    QString Name() const { return location + ' ' + alias; }
    /// What a player's story calls the club: its town, or its whole name where it has no town.
    QString Home() const { return prefixed ? Name() : location; }
};

/// A position on the pitch.
struct Designation {
    QString id; ///< Also names both images.
    QString name;
    QString abbreviation;
};

/// The subject of most cards.
struct Player {
    QString id;
    QString firstName;
    QString lastName;
    QString teamId;
    QString designationId;
    int number = 0;
    QString biography;
    int games = 0;
    int goals = 0;
    int assists = 0;
    int points = 0;  ///< This season's.
    int ranking = 0; ///< By points, from 1.
};

} // namespace Vexlin::Sandbox
