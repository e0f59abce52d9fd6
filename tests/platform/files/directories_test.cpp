/*
 * Feeds a made-up mount table to Volumes and checks which mount points it keeps, and in which
 * order.
 */
#include "platform/files/directories.h"

#include <gmock/gmock.h>

#include "support/folder.h"

namespace files {
namespace {

TEST(Volumes, AreThoseOnWhichAPersonKeepsFiles) {
  const support::TemporaryFolder folder;
  support::SetContents(folder / "mounts",
                       "proc /proc proc rw 0 0\n"
                       "/dev/sda2 / ext4 rw 0 0\n"
                       "/dev/sda1 /boot/efi vfat rw 0 0\n"
                       "/dev/sda2 /etc/hosts ext4 rw 0 0\n"
                       "tmpfs /tmp tmpfs rw 0 0\n"
                       "/dev/loop1 /opt/image squashfs ro 0 0\n"
                       "/dev/sdb1 /run/media/op/OLD\\040LOG vfat rw 0 0\n"
                       "//shack/logs /mnt/shack cifs rw 0 0\n"
                       "/dev/sda3 /home ext4 rw 0 0\n");
  // System, boot and temporary mounts, the image and the mount on a single file are dropped. The
  // network share stays, the escaped \040 becomes a blank, and the result is sorted by path.
  EXPECT_THAT(Volumes(folder / "mounts"),
              testing::ElementsAre("/", "/home", "/mnt/shack", "/run/media/op/OLD LOG"));
}

}  // namespace
}  // namespace files
