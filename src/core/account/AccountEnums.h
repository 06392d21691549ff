#pragma once

namespace Vexlin {

/// The kinds and states of the messages in a user's mail.
struct BulletinEnums {
    enum class MessageType { MESSAGE, REWARD, COUNT, CARDS, COIN_BONUS, COINS, INVITE, PACK, SUSPENSION };
    enum class GiftState { None, CanClaim, Claimed };
};

/// The ways in which a user is laid out as a row of a list.
struct UserEnums {
    enum class ItemLayouts { DEFAULT, LEADERBOARD, LEADERBOARD_CONTEST };
};

} // namespace Vexlin
