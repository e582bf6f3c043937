#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Orvane {

// A hash map that is walked in insertion order, and may be changed while it is walked: a removed entry is not met, an
// added one is. Values never move, so a pointer to one holds until that entry is removed. Once it has been as large as
// it gets, it allocates no more.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;
    struct End {};

    template <class Map, class Item>
    class Walker {
    public:
        explicit Walker(Map& map) : map_(map) {
            ++map_.walkers_;
            SkipGaps();
        }
        Walker(const Walker& other) : map_(other.map_), place_(other.place_) { ++map_.walkers_; }
        ~Walker() { --map_.walkers_; }

        Item& operator*() const { return *map_.order_[place_]->entry; }
        Item* operator->() const { return &**this; }
        Walker& operator++() {
            ++place_;
            SkipGaps();
            return *this;
        }
        bool operator==(End) const { return place_ >= map_.order_.size(); }

    private:
        void SkipGaps() {
            while (place_ < map_.order_.size() && !map_.order_[place_]) ++place_;
        }

        Map& map_;
        std::size_t place_ = 0;
    };

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Set(entry.first, entry.second);
    }
    OrderedMap(const OrderedMap& other) {
        for (const Entry& entry : other) Set(entry.first, entry.second);
    }
    OrderedMap(OrderedMap&& other) noexcept { Swap(other); }
    OrderedMap& operator=(OrderedMap other) noexcept {
        Swap(other);
        return *this;
    }

    int Size() const { return size_; }
    bool IsEmpty() const { return size_ == 0; }
    bool Contains(const Key& key) const { return FindNode(key); }
    // Null when the key is not there.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const Node* node = FindNode(key);
        return node ? &node->entry->second : nullptr;
    }
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }
    // Throws when the key is not there.
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map.");
    }
    // Adds a default value when the key is not there.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : Append(key, Value{});
    }
    // A key that is there already keeps its place.
    Value& Set(const Key& key, Value value) {
        Value* old = Find(key);
        return old ? *old = std::move(value) : Append(key, std::move(value));
    }

    bool Remove(const Key& key) {
        Node* node = FindNode(key);
        if (node) Erase(*node);
        return node;
    }
    void Clear() {
        for (std::size_t place = 0; place < order_.size(); ++place)
            if (order_[place]) Erase(*order_[place]);
        CloseGaps();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size_);
        for (const Entry& entry : *this) keys.push_back(entry.first);
        return keys;
    }

    auto begin() { return Walker<OrderedMap, Entry>(*this); }
    auto begin() const { return Walker<const OrderedMap, const Entry>(*this); }
    End end() const { return {}; }

    // Equal entries in equal order.
    bool operator==(const OrderedMap& other) const {
        if (size_ != other.size_) return false;
        auto theirs = other.begin();
        for (auto ours = begin(); ours != end(); ++ours, ++theirs)
            if (!(*ours == *theirs)) return false;
        return true;
    }

private:
    struct Node {
        std::optional<Entry> entry;
        Node* next = nullptr;  // in its bucket, or among the spare nodes
        std::size_t place = 0;
    };

    std::size_t BucketOf(const Key& key) const {
        // Ids are often multiples of a round number; the multiplication spreads them.
        return (std::hash<Key>{}(key)*0x9E3779B97F4A7C15ull >> 32) & (buckets_.size() - 1);
    }

    Node* FindNode(const Key& key) const {
        if (size_ == 0) return nullptr;
        Node* node = buckets_[BucketOf(key)];
        while (node && !(node->entry->first == key)) node = node->next;
        return node;
    }

    Value& Append(const Key& key, Value&& value) {
        if (order_.size() > 2 * static_cast<std::size_t>(size_)) CloseGaps();
        if (2 * static_cast<std::size_t>(size_) >= buckets_.size()) Grow();
        Node* node = spare_ ? std::exchange(spare_, spare_->next) : nodes_.emplace_back(new Node).get();
        node->entry.emplace(key, std::move(value));
        node->place = order_.size();
        order_.push_back(node);
        Link(*node);
        ++size_;
        return node->entry->second;
    }

    void Link(Node& node) { node.next = std::exchange(buckets_[BucketOf(node.entry->first)], &node); }

    void Erase(Node& node) {
        Node** link = &buckets_[BucketOf(node.entry->first)];
        while (*link != &node) link = &(*link)->next;
        *link = node.next;
        order_[node.place] = nullptr;
        --size_;
        node.entry.reset();
        node.next = std::exchange(spare_, &node);
    }

    void Grow() {
        buckets_.assign(buckets_.empty() ? 8 : 2 * buckets_.size(), nullptr);
        for (Node* node : order_)
            if (node) Link(*node);
    }

    void CloseGaps() {
        if (walkers_ > 0) return;
        std::erase(order_, nullptr);
        for (std::size_t place = 0; place < order_.size(); ++place) order_[place]->place = place;
    }

    void Swap(OrderedMap& other) {
        nodes_.swap(other.nodes_);
        order_.swap(other.order_);
        buckets_.swap(other.buckets_);
        std::swap(spare_, other.spare_);
        std::swap(size_, other.size_);
    }

    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<Node*> order_;  // null where an entry was removed
    std::vector<Node*> buckets_;
    Node* spare_ = nullptr;
    int size_ = 0;
    mutable int walkers_ = 0;
};

}  // namespace Orvane
