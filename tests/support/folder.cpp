/*
 * Gives tests direct access to the disk: a scratch folder, whole-file reads and writes, snapshots
 * and shell commands. Failures are thrown, except while the scratch folder is being removed. A
 * snapshot takes only the regular files directly in a folder, and restoring it rewrites those
 * files and leaves others as they are.
 */
#include "support/folder.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the final name over the six X's, so it needs a mutable string.
  std::string name = fs::temp_directory_path() / "yoxarup-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = fs::canonical(name);
}

TemporaryFolder::~TemporaryFolder() {
  // An exception leaving a destructor would end the process, so errors land in this code instead.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string Contents(const Path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

void SetContents(const Path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  // Without the flush, an error on buffered bytes would first arise in the destructor, which does
  // not report it.
  if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

Snapshot SnapshotOf(const Path& folder) {
  Snapshot files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename()] = Contents(entry);
  }
  return files;
}

void Restore(const Snapshot& snapshot, const Path& folder) {
  for (const auto& [name, contents] : snapshot) SetContents(folder / name, contents);
}

void WriteProtect(const Path& file) { fs::permissions(file, fs::perms{0444}); }

std::string OutputOf(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::string output;
  std::array<char, 4096> buffer{};
  while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), count);
  }
  if (pclose(pipe) != 0) throw std::runtime_error(command + " failed:\n" + output);
  return output;
}

std::string Quoted(const Path& path) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote ends the string, adds an escaped quote
  // and starts a new one: it's becomes 'it'\''s'.
  for (const char c : path.string()) quoted += c == '\'' ? "'\\''" : std::string(1, c);
  return quoted + "'";
}

}  // namespace support
