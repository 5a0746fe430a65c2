#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace wt {

/// A list of record entries that never move: a pointer to one stays good while the list grows or is sorted, and
/// even after the entry was removed (a card may still show the stack it has just used up), until the list dies.
template <class T>
class StableList {
    using Slots = std::vector<std::unique_ptr<T>>;

    template <class Entry>
    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Entry& operator*() const { return **slot; }
        Entry* operator->() const { return slot->get(); }
        Iterator& operator++() { return ++slot, *this; }
        Iterator operator++(int) { return {slot++}; }
        bool operator==(const Iterator&) const = default;

        typename Slots::const_iterator slot;
    };

public:
    using value_type = T;

    StableList() = default;
    StableList(const StableList& other) {
        for (const T& entry : other) push_back(entry);
    }
    StableList(StableList&&) noexcept = default;
    StableList& operator=(StableList other) {
        clear();
        slots_ = std::move(other.slots_);
        return *this;
    }

    Iterator<T> begin() { return {slots_.begin()}; }
    Iterator<T> end() { return {slots_.end()}; }
    Iterator<const T> begin() const { return {slots_.begin()}; }
    Iterator<const T> end() const { return {slots_.end()}; }

    std::size_t size() const { return slots_.size(); }
    int Count() const { return static_cast<int>(slots_.size()); }
    bool empty() const { return slots_.empty(); }

    /// Throws std::out_of_range for a bad index.
    T& operator[](std::size_t index) { return *slots_.at(index); }
    const T& operator[](std::size_t index) const { return *slots_.at(index); }

    T& push_back(T entry) { return *slots_.emplace_back(std::make_unique<T>(std::move(entry))); }
    void clear() {
        RemoveIf([](const T&) { return true; });
    }

    /// The first entry that matches, or null.
    T* Find(auto matches) { return const_cast<T*>(std::as_const(*this).Find(matches)); }
    const T* Find(auto matches) const {
        for (const T& entry : *this) {
            if (matches(entry)) return &entry;
        }
        return nullptr;
    }

    /// The first entry whose member has that value, or null: `items.FindBy(&Item::id, 7)`.
    T* FindBy(auto member, const auto& key) { return const_cast<T*>(std::as_const(*this).FindBy(member, key)); }
    const T* FindBy(auto member, const auto& key) const {
        return Find([&](const T& entry) { return entry.*member == key; });
    }

    /// As FindBy, but appends a default entry with that key when there is none.
    T& FindOrAdd(auto member, const auto& key) {
        if (T* found = FindBy(member, key)) return *found;
        T& added = push_back({});
        added.*member = key;
        return added;
    }

    void RemoveIf(auto matches) {
        for (std::unique_ptr<T>& slot : slots_) {
            if (matches(*slot)) removed_.push_back(std::move(slot));
        }
        std::erase(slots_, nullptr);
    }

    /// Removes that very entry; nothing for null.
    void Remove(const T* entry) {
        RemoveIf([entry](const T& other) { return &other == entry; });
    }

    /// Equal entries keep their order.
    void Sort(auto before) {
        std::stable_sort(slots_.begin(), slots_.end(), [&](const auto& a, const auto& b) { return before(*a, *b); });
    }

private:
    Slots slots_;
    Slots removed_;
};

}  // namespace wt
