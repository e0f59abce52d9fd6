#pragma once

#include <cstddef>
#include <string>

#include "platform/files/system_calls.h"

namespace support {

// While it lives, counts the program's writes, syncs, renames and closes, and spoils one of them.
class Fault : public files::SystemCalls {
 public:
  enum class Kind {
    kNone,
    kOnce,     // a write gets half way and fails; any other call just fails
    kLasting,  // that call and all later ones fail
    kKill,     // the process dies in place of the call
  };

  // `call` counts from 0.
  explicit Fault(Kind kind = Kind::kNone, std::size_t call = 0);
  ~Fault() override;

  bool Struck() const { return kind_ != Kind::kNone && calls_.size() > target_; }

  // A letter for each call so far: w, s, r or c.
  const std::string& Calls() const { return calls_; }

 private:
  ssize_t Write(int descriptor, std::string_view bytes, off_t offset) override;
  int Sync(int descriptor) override;
  int Rename(const char* from, const char* to) override;
  int Close(int descriptor) override;

  bool Fails(char call);

  Kind kind_;
  std::size_t target_;
  std::string calls_;
};

}  // namespace support
