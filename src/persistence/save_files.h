// The files the save code reads and writes, each holding one whole value. The game wires this to
// the storage folder (whole-file writes through a temporary file and a rename) and the AMF3 codec;
// tests use an in-memory stand-in that can be told to fail.
#pragma once

#include <string>
#include <string_view>

#include "runtime/value.h"

namespace quorlin {

class SaveFiles {
 public:
  enum class ReadStatus {
    Ok,       // one value was read
    Missing,  // no such file
    Empty,    // the file exists and has no bytes (a bucket file created but not yet written)
    Damaged,  // the file exists but does not hold one readable value
  };
  struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    Value value;
    std::string error;  // what was wrong with a damaged file
  };

  virtual ~SaveFiles() = default;
  virtual ReadResult read(std::string_view fileName) = 0;
  // Replaces the file by the whole value; false when it could not be written.
  virtual bool write(std::string_view fileName, const Value& whole) = 0;
  // Creates the file with no content.
  virtual bool createEmpty(std::string_view fileName) = 0;
  // Moves an unreadable file out of the way under another name, so that a later write of the
  // same name does not destroy what it held.
  virtual bool keepAside(std::string_view fileName) = 0;
};

}  // namespace quorlin
