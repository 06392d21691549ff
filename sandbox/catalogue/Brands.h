#pragma once

#include "sandbox/catalogue/Clubs.h"

#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace Vexlin::Sandbox {

/// What the subjects of an edition's cards do, which decides what they wear and hold.
enum class Sport {
    Football,
    Basketball,
    IceHockey,
    MotorRacing,
    Baseball,
    Rugby,
    Fantasy,
    Space,
    Animation,
    Music
};

/// The shape of the window that a card's picture shows through, and of its name plate.
enum class CardFrame { Chevron, Ticket, Arch, Bracket, Round };

/// The lettering of a card.
struct Typeface {
    QString family;
    bool slanted = false; ///< Headlines lean.
};

struct SetWording {
    QString name;
    QString description;
};

/// One edition's invented world: its league or franchise, its teams or factions, the people on its cards and
/// the words and looks that its sets and cards carry. The ids of designations, sets and packs are the same in
/// every edition, so that everything that counts cards means the same in each; only names and looks differ.
struct Brand {
    struct TeamName {
        QString location;
        QString alias;
    };

    /// A club beyond the twelve, in the first league, that signed the players at these places of the
    /// catalogue's list from the clubs they would otherwise play for. Its location is a prefix, such as "FC".
    struct SigningClub {
        TeamName name;
        Rgb color = 0;
        Rgb secondColor = 0;
        Emblem emblem = Emblem::Star;
        Kit kit = Kit::Plain;
        std::vector<int> players;
    };

    QString edition; ///< In lower case, as requests name it.
    Sport sport = Sport::Football;
    QString subjects; ///< What is collected, such as "players".
    QString tagline;  ///< What the brand is, under a pack's name: "Football".
    std::array<League, 2> leagues;
    std::array<TeamName, 12> teams;
    std::optional<SigningClub> signingClub;
    int hueShift = 0; ///< Turns the shared palette of team colours, in degrees.
    /// Goalkeeper, defender, midfielder and forward, whatever each is called here.
    std::array<Designation, 4> designations;
    QStringList firstNames;
    std::array<QString, 9> lastNameStems;
    std::array<QString, 8> lastNameEndings;
    std::array<QString, 6> reputations;
    /// Last name, reputation, designation, number, team's location, year.
    QString biography;
    std::array<QString, 4> statistics;  ///< The names of games, goals, assists and points.
    std::map<QString, SetWording> sets; ///< By set id; "elite" is the premium pack.
    CardFrame frame = CardFrame::Chevron;
    Typeface typeface;

    /// The set's name and description here, or the given ones where the brand has none.
    SetWording Wording(const QString& setId, const SetWording& otherwise) const;
};

/// A colour with its hue turned by `degrees`; greys stay as they are.
Rgb TurnHue(Rgb color, int degrees);

/// The editions that the back end serves, in lower case.
const QStringList& EditionNames();

/// The brand of an edition; the first edition's for one that does not exist.
const Brand& BrandOf(const QString& edition);

} // namespace Vexlin::Sandbox
