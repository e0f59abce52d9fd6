/*
 * Lists a directory while entering it, matches names against masks and picks volumes from the
 * mount table. Letter case is set aside by comparing upper-case copies, while the stored spelling
 * is what callers get. Failures in entering a directory are thrown; a mount table that cannot be
 * opened leaves just the root.
 */
#include "platform/files/directories.h"

#include <fnmatch.h>
#include <mntent.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>

#include "platform/files/bytes.h"
#include "platform/files/io_error.h"

namespace files {
namespace {

namespace fs = std::filesystem;

// File systems that hold people's files without standing on a device of this machine.
constexpr std::string_view kSharedTypes[] = {"9p",   "cifs", "drvfs",  "fuse.sshfs", "nfs",
                                             "nfs4", "smb3", "vboxsf", "virtiofs",   "zfs"};

constexpr std::string_view kSystemPlaces[] = {"/boot/", "/dev/",  "/efi/", "/etc/", "/proc/",
                                              "/run/",  "/snap/", "/sys/", "/usr/", "/var/"};

bool HoldsPeoplesFiles(const mntent& mount) {
  const std::string_view type = mount.mnt_type;
  const bool on_device = std::string_view(mount.mnt_fsname).starts_with("/dev/");
  if (type == "squashfs" || (!on_device && std::ranges::count(kSharedTypes, type) == 0)) {
    return false;
  }
  // The added slash makes whole names match: "/boot" becomes "/boot/" and is turned down,
  // "/bootcamp" is not. Places under /run/media/ are let through before the test for /run/ could
  // reject them.
  const std::string place = std::string(mount.mnt_dir) + '/';
  return place.starts_with("/run/media/") || std::ranges::none_of(kSystemPlaces, [&](auto system) {
           return place.starts_with(system);
         });
}

void SortNames(std::vector<std::string>& names) {
  // The name itself settles ties, so "A" stands before "a" whatever order the system lists them
  // in.
  std::ranges::sort(names, {}, [](const auto& name) { return std::pair(UpperCase(name), name); });
}

}  // namespace

Listing EnterDirectory(const Path& directory) {
  Listing listing;
  std::error_code error;
  for (fs::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
    // An error about one entry is kept apart from that of the loop, which would otherwise fail the
    // listing. A link that leads nowhere counts as a file.
    std::error_code broken_link;
    auto& names = entry->is_directory(broken_link) ? listing.directories : listing.files;
    names.push_back(entry->path().filename());
  }
  // The move comes after the last entry is read, so a directory that cannot be listed is not
  // entered.
  if (!error) fs::current_path(directory, error);
  if (error == std::errc::no_such_file_or_directory) throw EInOutError("Path not found");
  if (error) ThrowIoError(error.value());
  SortNames(listing.directories);
  SortNames(listing.files);
  return listing;
}

Path CurrentDirectory() {
  std::error_code error;
  Path directory = fs::current_path(error);
  return error ? Path("/") : directory;
}

Path ProgramFile() { return fs::read_symlink("/proc/self/exe"); }

bool MatchesMask(const std::string& name, const std::string& mask) {
  return mask == "*.*" || ::fnmatch(UpperCase(mask).c_str(), UpperCase(name).c_str(), 0) == 0;
}

std::vector<Path> Volumes(const Path& mount_table) {
  std::set<Path> volumes = {"/"};
  const std::unique_ptr<FILE, int (*)(FILE*)> table(::setmntent(mount_table.c_str(), "r"),
                                                    ::endmntent);
  // The entry is overwritten by the next getmntent, so its directory is copied into the set at
  // once. The set also drops a place that is mounted twice and puts the root first.
  while (const mntent* mount = table ? ::getmntent(table.get()) : nullptr) {
    if (HoldsPeoplesFiles(*mount)) volumes.emplace(mount->mnt_dir);
  }
  return {volumes.begin(), volumes.end()};
}

}  // namespace files
