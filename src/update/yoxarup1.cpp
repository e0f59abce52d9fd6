/*
 * Gives the authority pass its window and does its work on two tables, which are opened for the
 * length of one callback in the directory that the main window holds at that moment.
 */
#include "update/yoxarup1.h"

#include "update/records/authority_pass.h"
#include "update/records/installation.h"
#include "update/yoxarup.h"

namespace update {

TUpdateAuthority::TUpdateAuthority(TUpdateArea& main_window)
    : TPassForm(main_window, "UpdateAuthority", "Update Authority Files",
                "Update Quorlo Authority Files") {}

void TUpdateAuthority::FormActivate() {
  ShowTitle("Update Quorlo Authority Files - Ensure Quorlo is Closed Down!!");
}

void TUpdateAuthority::RunPass() {
  WorkOnTables(main_window_.DataPath(), kAuthorityTables, tbAuthMast, tbAuthTran, [this] {
    // The scan gets the master alone and is over before the renaming changes either table.
    ScanAuthorities(tbAuthMast, *this);
    RenameAuthorities(tbAuthMast, tbAuthTran, *this);
  });
}

}  // namespace update
