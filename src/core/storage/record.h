#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

// The bytes of one record of a database, locked for as long as this object holds them. They stay
// where they are when the object is moved, and are aligned for any type.
class SRecord {
 public:
  // `giveBack` undoes however the record was taken.
  SRecord(std::span<const uint8_t> data, std::function<void()> giveBack);
  SRecord(SRecord&& other) noexcept;
  SRecord& operator=(SRecord&& other) noexcept;
  ~SRecord() { Release(); }

  // Empty once released.
  std::span<const uint8_t> Data() const { return data_; }
  size_t Size() const { return data_.size(); }

  void Release();

 private:
  std::span<const uint8_t> data_;
  std::function<void()> giveBack_;
};
