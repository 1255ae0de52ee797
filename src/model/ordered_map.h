#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kelvo {

// A small map that keeps its keys in the order in which they were first added.
template <typename Key, typename Mapped>
class OrderedMap {
 public:
  using key_type = Key;
  using value_type = std::pair<Key, Mapped>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  // A key that is already there keeps its place.
  void Set(const Key& key, Mapped value) { (*this)[key] = std::move(value); }
  Mapped& operator[](const Key& key) {
    const auto found = std::ranges::find(m_entries, key, &value_type::first);
    return found != m_entries.end() ? found->second : m_entries.emplace_back(key, Mapped()).second;
  }

  bool Contains(const Key& key) const { return find(key) != end(); }
  // An empty value when the key is not there.
  Mapped Value(const Key& key) const {
    const auto found = find(key);
    return found != end() ? found->second : Mapped();
  }
  const std::vector<value_type>& Entries() const { return m_entries; }

  const_iterator find(const Key& key) const { return std::ranges::find(m_entries, key, &value_type::first); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> m_entries;
};

}  // namespace kelvo
