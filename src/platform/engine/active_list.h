#pragma once

#include <cstddef>
#include <vector>

namespace Orvane {

// The members of some kind that are active now, in the order in which they became so. Joining and leaving cost next to
// nothing and are safe during a walk; one that joins during a walk is first met by the next.
template <class T>
class ActiveList {
public:
    static constexpr int kNotListed = -1;

    // `place` is a field of the member, kNotListed at first, that the list keeps up to date.
    void Add(T* member, int& place) {
        if (place != kNotListed) return;
        if (gaps_ > entries_.size() / 2) CloseGaps();
        place = static_cast<int>(entries_.size());
        entries_.push_back({member, &place});
    }

    void Remove(int& place) {
        if (place == kNotListed) return;
        entries_[place].member = nullptr;
        place = kNotListed;
        ++gaps_;
    }

    int Size() const { return static_cast<int>(entries_.size() - gaps_); }

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (gaps_ > entries_.size() / 8) CloseGaps();
        const Walk walk(walks_);
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i)
            if (T* member = entries_[i].member) visit(*member);
    }

private:
    struct Entry {
        T* member;
        int* place;
    };

    struct Walk {
        explicit Walk(int& walks) : walks(++walks) {}
        ~Walk() { --walks; }
        int& walks;
    };

    void CloseGaps() {
        if (walks_ > 0) return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < entries_.size(); ++i) *entries_[i].place = static_cast<int>(i);
        gaps_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t gaps_ = 0;
    int walks_ = 0;
};

}  // namespace Orvane
