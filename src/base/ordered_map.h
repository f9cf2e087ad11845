#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace olvane {

// A map that keeps its entries in the order of their first insertion. Look-ups are linear: it is meant for forms,
// parameters and other maps of up to a few hundred entries. As with a vector, inserting invalidates references.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> initial) {
    for (const auto& [key, value] : initial) Set(key, value);
  }

  // Null when the key is missing.
  template <class K>
  const Value* Find(const K& key) const {
    for (const value_type& entry : entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  template <class K>
  Value* Find(const K& key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }

  template <class K>
  Value ValueOr(const K& key, Value fallback) const {
    const Value* found = Find(key);
    return found ? *found : fallback;
  }

  // A key that is already there keeps its place.
  Value& Set(Key key, Value value) {
    if (Value* found = Find(key)) return *found = std::move(value);
    return entries.emplace_back(std::move(key), std::move(value)).second;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const value_type& entry : entries) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const value_type& entry : entries) values.push_back(entry.second);
    return values;
  }

  Value& operator[](const Key& key) {
    if (Value* found = Find(key)) return *found;
    return entries.emplace_back(key, Value{}).second;
  }
  template <class K>
  const Value& at(const K& key) const {
    if (const Value* found = Find(key)) return *found;
    throw std::out_of_range("the key is not in the map");
  }
  template <class K>
  Value& at(const K& key) {
    return const_cast<Value&>(std::as_const(*this).at(key));
  }
  template <class K>
  bool contains(const K& key) const {
    return Find(key) != nullptr;
  }
  template <class K>
  bool erase(const K& key) {
    const auto found = std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    if (found == end()) return false;
    entries.erase(found);
    return true;
  }

  void clear() { entries.clear(); }
  bool empty() const { return entries.empty(); }
  std::size_t size() const { return entries.size(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries;
};

}  // namespace olvane
