#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "platform/files/file.h"

namespace dbase {

// A table could not be opened or changed. The message is meant for the operator.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a message names the file that it is about.
inline std::string SubjectFor(const files::Path& file) { return file.filename().string() + ":"; }

// Someone else is writing to the table.
class LockError : public DatabaseError {
 public:
  explicit LockError(const files::Path& table)
      : DatabaseError(SubjectFor(table) + " is locked by another program") {}
};

// Runs `work` and puts `subject` in front of the message of any error. Errors deep inside state
// only their reason, and arrive as "IslaMast.MDX: tag COMBINED points past the end of the file".
template <typename Work>
auto Concerning(const std::string& subject, Work work) {
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw DatabaseError(subject + " " + error.what());
  }
}

template <typename Work>
auto ConcerningFile(const files::Path& file, Work work) {
  return Concerning(SubjectFor(file), work);
}

// Runs every step, whatever became of those before it, and hides no failure: a single error is
// passed on as it is, several as one that has a line for each.
void AttemptAll(std::initializer_list<std::function<void()>> steps);

}  // namespace dbase
