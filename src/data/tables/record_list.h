#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/containers/ptr_array.h"
#include "core/names/name.h"

// Owns records that have an SName `name`, in the order of the names' hashes; equal hashes keep the
// order of arrival. Loot tickets, recipes and skies all go by that order. A record stays where it
// is until Reset.
template <class Record>
class RecordList {
 public:
  int GetCount() const { return records_.GetCount(); }
  // Null for a position outside the list.
  Record* GetAt(int position) { return records_.At(position); }
  const Record* GetAt(int position) const { return records_.At(position); }

  // The first record of that name, or null.
  Record* FindByName(std::string_view name) { return records_.At(IndexByName(name)); }
  const Record* FindByName(std::string_view name) const { return records_.At(IndexByName(name)); }

  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

  // The record's name must not change afterwards.
  Record& Insert(std::unique_ptr<Record> record) {
    const int position = CountBelow(record->name.GetHash() + 1);
    return records_.Insert(std::move(record), position);
  }
  Record& Insert(Record record) { return Insert(std::make_unique<Record>(std::move(record))); }

  void Reset() { records_.FreeElements(); }

 private:
  int HashAt(int position) const { return records_.At(position)->name.GetHash(); }

  int CountBelow(int hash) const {
    int low = 0;
    for (int high = GetCount(); low < high;) {
      const int middle = (low + high) / 2;
      if (HashAt(middle) < hash) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return low;
  }

  int IndexByName(std::string_view name) const {
    const uint16_t hash = StrHash(name);
    for (int i = CountBelow(hash); i < GetCount() && HashAt(i) == hash; ++i) {
      if (records_.At(i)->name.EqualsText(name)) return i;
    }
    return -1;
  }

  SPtrArray<Record> records_;
};
