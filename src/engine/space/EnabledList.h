#pragma once

#include <vector>

namespace Vexlin {

/// The enabled components of one kind, in the order they were enabled. Each holds an entry, and so leaves the
/// list when it dies.
template <typename Member>
class EnabledList {
public:
    class Entry {
    public:
        explicit Entry(Member* member) : member(member) {}
        Entry(const Entry&) = delete;
        ~Entry() { Leave(); }

        void Join() { members.push_back(member); }
        void Leave() { std::erase(members, member); }

    private:
        Member* member;
    };

    static const std::vector<Member*>& All() { return members; }

private:
    static inline std::vector<Member*> members;
};

} // namespace Vexlin
