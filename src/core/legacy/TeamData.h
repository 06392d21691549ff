/*
 * Carries the request for a team and its answer, and reduces the answer's two forms of colour to
 * one optional colour.
 */
#pragma once

#include "engine/records/Record.h"

// The records of "cards/team".
namespace Vexlin {

struct TeamRequestData {
    RECORD(TeamRequestData);
    FIELD(QString, TeamID, "team_id");
};

struct ColorRgb {
    RECORD(ColorRgb);
    FIELD(int, Red, "r");
    FIELD(int, Green, "g");
    FIELD(int, Blue, "b");
};

struct TeamResponseData {
    RECORD(TeamResponseData);
    FIELD(QString, ID, "id");
    FIELD(int, Sort, "sort");
    FIELD(QString, Status, "status");
    FIELD(QString, Name, "name");
    FIELD(QString, Nickname, "nickname");
    FIELD(QString, Alias, "alias");
    FIELD(QString, Logo, "image");
    FIELD(QString, League, "league");
    FIELD(QString, Location, "location");
    // Optional, so that no colour differs from black, which is 0, 0, 0. The member hides the type
    // of the same name, hence `Vexlin::Color` below.
    FIELD(std::optional<ColorRgb>, Color, "rgb_color");
    FIELD(QString, HexColor, "hex_color");
    FIELD(QString, Conference, "conference");
    FIELD(QString, Division, "division");
    FIELD(QString, Market, "market");

    /// By its channels, or else by its text, which is white if it cannot be read.
    std::optional<Vexlin::Color> TeamColor() const {
        // The channels win even when there is a text as well.
        if (Color) {
            return Vexlin::Color::FromBytes(Color->Red, Color->Green, Color->Blue);
        }
        // Only a null text means no colour; an empty, non-null one goes on to TryParse.
        if (HexColor.isNull()) {
            return std::nullopt;
        }
        return Vexlin::Color::TryParse(HexColor).value_or(Vexlin::Color::White());
    }
};

} // namespace Vexlin
