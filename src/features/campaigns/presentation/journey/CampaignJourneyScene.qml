import QtQuick
import Vexlin

// The user's journey in a campaign, one objective of a tier at a time.
CampaignJourneyTemplate {}
