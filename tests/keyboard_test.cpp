// The built program on a real X server.
#include <gmock/gmock.h>

#include <algorithm>

#include "support/installation.h"

namespace {

using namespace support;
using testing::Contains;
using testing::IsSupersetOf;

// The program is started inside the folder and works on the files there, while the script supplies
// the keystrokes. The -a option lets xvfb-run pick a free display number, so runs side by side do
// not collide.
TEST(Program, DoesAWholeUpdateFromTheKeyboard) {
  const TemporaryFolder folder;
  SmallInstallation().WriteTo(folder.Root());
  // Taken before the run, so that the later comparison proves the backups were neither changed nor
  // removed. New files in the folder do no harm, as only inclusion is asked for.
  const Snapshot backups = BackupsOf(SnapshotOf(folder.Root()));

  // This throws unless the program ends with exit code 0.
  OutputOf("cd " + Quoted(folder.Root()) + " && xvfb-run -a -s '-screen 0 1024x768x24' " +
           Quoted(KEYBOARD_SCRIPT) + " " + Quoted(PROGRAM));

  EXPECT_TRUE(std::ranges::includes(SnapshotOf(folder.Root()), backups));
  AuditIndexes(folder.Root());
  const Installation after = Installation::ReadFrom(folder.Root());
  EXPECT_EQ(after.area_master.front().at("AUTHORITY"), "PRESELI");
  EXPECT_EQ(after.authority_transactions.front().at("AUTHORITY"), "EPSOM & EWELL");
  EXPECT_THAT(after.island_master,
              Contains(IsSupersetOf(IslandRow({"HARE ISLAND", "DOW", "J54"}))));
  // The whole table is compared, in order, so a contact too many fails as well as one missing.
  EXPECT_EQ(after.island_transactions,
            (Rows{Worked(IslandRow({"THE REEF 1", "ARD", "J67"}), "G2YOX"),
                  Worked(IslandRow({"HILDASAY", "SLD", "HU33"}), "G4YOX"),
                  Worked(IslandRow({"ISLAND OF BUTE", "ARB", "NR97"}), "G6YOX"),
                  Worked(IslandRow({"GEIRUM BEAG", "WIL", "NL58"}), "G7YOX"),
                  Worked(IslandRow({"ISLE OF WIGHT", "IOW", "SZ58"}), "G12YOX")}));
  // Lines stand in the order of removal and not of the calls: G5YOX comes before G3YOX. G11YOX has
  // one blank fewer behind it, since the call is padded to twelve.
  EXPECT_EQ(Contents(folder / "REMOVISL.TXT"),
            "Islands Removed\r\n"
            "---------------\r\n"
            "HOMMET                          WV38  GUR  04/07/98  G0YOX       80m  \r\n"
            "HOMMET                          WV38  GUR  04/07/98  G1YOX       80m  \r\n"
            "ISLAND OF BUTE                  NR97  ARB  04/07/98  G5YOX       80m  \r\n"
            "URABUG                          HU48  SLD  04/07/98  G3YOX       80m  \r\n"
            "DUN CRUIT                       NM24  ARB  04/07/98  G8YOX       80m  \r\n"
            "BARREL OF BUTTER 1              SV81  IOS  04/07/98  G9YOX       80m  \r\n"
            "ROCKALL                         ----  WIL  04/07/98  G11YOX      80m  \r\n");
}

}  // namespace
