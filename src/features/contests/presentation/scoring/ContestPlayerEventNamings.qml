import QtQuick
import Vexlin

// The names of the back end's kinds of players and of the plays they score for. The entry without a kind of
// player settles a play that two kinds name differently.
PlayerEventTypeNamings {
    playerEventTypeNamings: [
        PlayerEventTypeNaming {
            playerTypeKey: "goalkeeper"
            playerTypeName: "Contests/PLAYER_TYPE_GOALKEEPER"
            eventTypes: [
                { type: "goal", name: "Goal" }, { type: "assist", name: "Assist" },
                { type: "shot", name: "Shot on target" }, { type: "save", name: "Save" },
                { type: "clean_sheet", name: "Clean sheet" }, { type: "own_goal", name: "Own goal" }
            ]
        },
        PlayerEventTypeNaming {
            playerTypeKey: "defender"
            playerTypeName: "Contests/PLAYER_TYPE_DEFENDER"
            eventTypes: [
                { type: "goal", name: "Goal" }, { type: "assist", name: "Assist" },
                { type: "shot", name: "Shot on target" }, { type: "save", name: "Save" },
                { type: "clean_sheet", name: "Clean sheet" }, { type: "own_goal", name: "Own goal" }
            ]
        },
        PlayerEventTypeNaming {
            playerTypeKey: "midfielder"
            playerTypeName: "Contests/PLAYER_TYPE_MIDFIELDER"
            eventTypes: [
                { type: "goal", name: "Goal" }, { type: "assist", name: "Assist" },
                { type: "shot", name: "Shot on target" }, { type: "save", name: "Save" },
                { type: "clean_sheet", name: "Clean sheet" }, { type: "own_goal", name: "Own goal" }
            ]
        },
        PlayerEventTypeNaming {
            playerTypeKey: "forward"
            playerTypeName: "Contests/PLAYER_TYPE_FORWARD"
            eventTypes: [
                { type: "goal", name: "Goal" }, { type: "assist", name: "Assist" },
                { type: "shot", name: "Shot on target" }, { type: "save", name: "Save" },
                { type: "clean_sheet", name: "Clean sheet" }, { type: "own_goal", name: "Own goal" }
            ]
        },
        PlayerEventTypeNaming {
            playerTypeName: "Contests/PLAYER_TYPE_ANY"
            eventTypes: [
                { type: "goal", name: "Goal" }, { type: "assist", name: "Assist" },
                { type: "shot", name: "Shot on target" }, { type: "save", name: "Save" },
                { type: "clean_sheet", name: "Clean sheet" }, { type: "own_goal", name: "Own goal" }
            ]
        }
    ]
}
