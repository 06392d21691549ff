import QtQuick
import Vexlin

// The user's journey in a campaign, every objective of a tier a block of its own.
CampaignJourneyTemplate { objectiveBlocks: true }
