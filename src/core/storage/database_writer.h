#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/storage/storage.h"
#include "platform/system_types.h"

enum class DmOpenRef : uint32_t;
class SStream;

struct DatabaseFlags {
  bool backup = false;
  bool bundle = false;
};

// Writes a new database into RAM. An older one of the same name stays as it is until Close has
// stored the new one whole. A failure is remembered, so it is enough to ask Close.
class SDatabaseWriter {
 public:
  explicit SDatabaseWriter(Storage& storage) : storage_(storage) {}
  SDatabaseWriter(const SDatabaseWriter&) = delete;
  SDatabaseWriter& operator=(const SDatabaseWriter&) = delete;
  ~SDatabaseWriter();

  [[nodiscard]] bool Create(std::string_view name, FourCc type, FourCc creator,
                            DatabaseFlags flags = {});

  // Each record goes in front of the earlier ones.
  bool AddRecord(uint16_t id, std::span<const uint8_t> data);
  // Adds what has been written to the stream. A stream that has failed fails the database.
  bool AddStreamRecord(uint16_t id, const SStream& stream);

  // The bytes of the file that Close would store now; nothing when it would store none.
  std::optional<size_t> StoredSize() const;
  // True when the database and every record have reached the disk.
  [[nodiscard]] bool Close();
  // Closes without storing anything.
  void Abandon();

 private:
  Storage& storage_;
  std::optional<DmOpenRef> database_;
};
