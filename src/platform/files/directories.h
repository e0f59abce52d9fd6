// What it takes to let the operator choose a directory.
#pragma once

#include <string>
#include <vector>

#include "platform/files/file.h"

namespace files {

// Names in alphabetical order, letter case aside. Hidden ones are included, for a Windows program
// that runs on this system keeps its files under one.
struct Listing {
  std::vector<std::string> directories;
  std::vector<std::string> files;
};

// Makes `directory` the current one and lists it. If that throws, the current one has not changed.
Listing EnterDirectory(const Path& directory);

// The root if the current directory has been removed.
Path CurrentDirectory();

Path ProgramFile();

// In any letter case. As on DOS, "*.*" also matches a name without a dot.
bool MatchesMask(const std::string& name, const std::string& mask);

// The root, and then the mounted volumes on which a person keeps files.
std::vector<Path> Volumes(const Path& mount_table = "/proc/self/mounts");

}  // namespace files
