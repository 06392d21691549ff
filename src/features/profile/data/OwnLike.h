#pragma once

namespace Vexlin::Profile {

/// Sets the signed-in user's like on a record that keeps it beside the number of likers (`liked_by_me`,
/// `num_likers`), moving the number with it; false when the record already said so.
template <class TRecord>
bool SetOwnLike(TRecord& record, bool isLiked) {
    if (isLiked == record.liked_by_me) {
        return false;
    }
    record.liked_by_me = isLiked;
    record.num_likers += isLiked ? 1 : -1;
    return true;
}

} // namespace Vexlin::Profile
