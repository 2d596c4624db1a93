/*
 * Keeps each list of records in a file named by its digest. `Fetch` returns what `Unpack` reads
 * from that file, or else calls `make` and writes the result in the same form. Lengths are stored
 * in the machine's own byte order.
 */
#include "pack/output/cache.h"

#include <cstring>
#include <optional>

namespace pack {
namespace {

// A cache file is a count, then each record's length and bytes.
using Length = std::uint32_t;

void AppendLength(Bytes& file, size_t length) {
  const auto value = static_cast<Length>(length);
  file.resize(file.size() + sizeof value);
  std::memcpy(&file[file.size() - sizeof value], &value, sizeof value);
}

// Moves `rest` past the length it reads, so calls follow one another through the file.
std::optional<Length> TakeLength(std::span<const std::uint8_t>& rest) {
  Length value = 0;
  if (rest.size() < sizeof value) return std::nullopt;
  std::memcpy(&value, rest.data(), sizeof value);
  rest = rest.subspan(sizeof value);
  return value;
}

std::optional<Cache::Records> Unpack(std::span<const std::uint8_t> rest) {
  const auto count = TakeLength(rest);
  if (!count) return std::nullopt;
  Cache::Records records;
  while (records.size() < *count) {
    const auto length = TakeLength(rest);
    // A file that was cut short ends here or at a missing length. `Fetch` then makes the records
    // again and replaces it.
    if (!length || *length > rest.size()) return std::nullopt;
    records.emplace_back(rest.begin(), rest.begin() + *length);
    rest = rest.subspan(*length);
  }
  return records;
}

}  // namespace

Cache::Records Cache::Fetch(const Digest& key, const std::function<Records()>& make) const {
  const std::filesystem::path path = folder_ / std::to_string(key.Value());
  if (std::filesystem::exists(path)) {
    if (auto kept = Unpack(ReadBytes(path))) return std::move(*kept);
  }
  Records records = make();
  Bytes file;
  AppendLength(file, records.size());
  for (const Bytes& record : records) {
    AppendLength(file, record.size());
    file.insert(file.end(), record.begin(), record.end());
  }
  WriteFile(path, file);
  return records;
}

}  // namespace pack
