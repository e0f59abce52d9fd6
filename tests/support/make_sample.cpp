// Fills a directory with an installation to try the program on.
#include <iostream>

#include "support/installation.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sample DIRECTORY\n";
    return 2;
  }
  try {
    std::filesystem::create_directories(argv[1]);
    support::SmallInstallation().WriteTo(std::filesystem::absolute(argv[1]));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
