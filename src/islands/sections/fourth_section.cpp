// The fourth section of island corrections, applied from top to bottom. The entries are explained
// in correction.h.
#include "islands/sections/lists.h"
#include "islands/sections/repairs.h"

namespace islands::fourth_section {

// clang-format off

constexpr IslandCorrection kEnglandEntries[] = {
    Remove({"AIGUILLONS", "GUR", "WV37"}),
    Remove({"CASTLE CORNET", "GUR", "WV37"}),
    Rename({"CRADLE ROCK", "GUR", "WV37"}, "CRADLE ROCK/LA SURTOUT"),
    Rename({"GOLD FISHER ROCK", "GUR", "WV37"}, "GOLD FISHER ROCK/LE GOUFICHER"),
    SetPart({"GRANDE CREUX", "GUR", "WV37"}, "SOUTH TIP"),
    SetPart({"GRANDE CREUX", "GUR", "WV38"}, "MAIN"),
    Add({"GROSSE FERRIERE", "GUR", "WV37"}),
    Rename({"JETHOU ISLE", "GUR", "WV37"}, "JETHOU"),
    Rename({"OYSTER ROCK", "GUR", "WV37"}, "OYSTER ROCK 1/HUITRIERE"),
    Rename({"VIEUX POULAON", "GUR", "WV37"}, "VIEUX POULAIN"),
    Remove({"COL DU PONT (GROUP)", "GUR", "WV38"}),
    Add({"L'ETAC", "GUR", "WV38"}),
    Add({"LA BENNETTE", "GUR", "WV38"}),
    Rename({"LA VIEILLE", "GUR", "WV38"}, "LA VIELLE 2"),
    Rename({"LA VIELLE", "GUR", "WV38"}, "LA VIELLE 1"),
    Rename({"LES FOURQUIRES", "GUR", "WV38"}, "LES FOURQUIES 1"),
    Remove({"MOUISONNIERE", "GUR", "WV38"}),
    Remove({"MOULIERE", "GUR", "WV38"}),
    Add({"MOULIERE 1", "GUR", "WV38"}),
    Add({"MOULIERE 2", "GUR", "WV38"}),
    Rename({"OMPTOLLE", "GUR", "WV38"}, "OMPTOLLE/HOMPTOLE"),
    Rename({"PETIT OMPTOLLE", "GUR", "WV38"}, "PETIT OMPTOLLE/HOMPTOLE"),
    Add({"PORTINFER", "GUR", "WV38"}),
    Rename({"CREUX NOIRE ET BLANC", "SRK", "WV47"}, "CREUX NOIR ET BLANC"),
    Add({"LA BAVEUSE", "SRK", "WV47"}),
    Add({"LA CONCHEE 2", "SRK", "WV47"}),
    Rename({"LE AUTELETS", "SRK", "WV47"}, "LES AUTELETS"),
    Add({"LES FONTAINES", "SRK", "WV47"}),
    Rename({"MOIE DU GOULIOT", "SRK", "WV47"}, "MOIE DE GOULIOT"),
    Rename({"PERCHERESSE", "SRK", "WV47"}, "PECHERESSE"),
    SetPart({"PUTRAINEZ", "GUR", "WV47"}, "MAIN"),
    Add({"PUTRAINEZ", "GUR", "WV48"}, {.part = "NORTH"}),
    Remove({"CORBIERE LIGHTHOUSE", "JER", "WV54"}),
    Add({"ILE AU GUERDAIN", "JER", "WV54"}, {.part = "WEST TIP"}),
    SetPart({"ILE AU GUERDAIN", "JER", "WV64"}, "MAIN"),
    SetPart({"LA ROCCO TOWER", "JER", "WV54"}, "SOUTH"),
    Add({"LA ROCCO TOWER", "JER", "WV55"}, {.part = "NORTH"}),
    Remove({"HERQUANTIN", "JER", "WV64"}),
    Remove({"L'HERBEUSE", "JER", "WV64"}),
    Rename({"NIPPLE ROCK", "JER", "WV64"}, "NIPPLE ROCK 2"),
    Rename({"OYSTER ROCK", "JER", "WV64"}, "OYSTER ROCK 2"),
    Add({"PIGNONET", "JER", "WV64"}),
    Add({"GROS ETACS", "JER", "WV74"}),
    Remove({"LA PLATTE ROCQUE", "JER", "WV74"}),
    Remove({"LES SAMBIETHES", "JER", "WV74"}),
    Move({"DENNY ISLAND", "SON", "ST48"}, {"DENNY ISLAND", "BSL", "ST48"}),
    Remove({"ROCKALL", "WIL", "----"}),
};
// The list is a view of the array above, and keeps its external linkage through the extern
// declaration in lists.h. A square is part of the key, so an island across two squares has two
// records, told apart by part: PUTRAINEZ is MAIN in WV47 and NORTH in WV48. DENNY ISLAND needs
// Move because its county changes from SON to BSL, which Rename would keep.
const IslandList kEngland = kEnglandEntries;

// The order matters here. Each repair must come before the Remove of the same county: Remove would
// log and delete the worked records, and leave the repair none to show to the operator. The Add
// that follows supplies the master record under which the operator can enter them again, LTH for
// those of FFE and EDI for those of FIF.
constexpr IslandCorrection kScotlandEntries[] = {
    Repair(HandBackCramondOfFfe),
    Remove({"CRAMOND ISLAND", "FFE", "NT17"}),
    Add({"CRAMOND ISLAND", "LTH", "NT17"}),
    Repair(HandBackCramondOfFif),
    Remove({"CRAMOND ISLAND", "FIF", "NT17"}),
    Add({"CRAMOND ISLAND", "EDI", "NT17"}),
};
// CheckNotes later dates the two new Cramond records by county: LTH gets "nva 31-3-96" and EDI
// gets "nvb 1-4-96".
const IslandList kScotland = kScotlandEntries;

// A county is part of the key, so an island listed under two codes takes two entries, as CRAIGALEA
// does for DOW and DWN. The code "***" is matched literally like any other, and the Moves put a
// real county in its place. HARE ISLAND is added twice on purpose of the notes: CheckNotes gives a
// fresh DOW record "nvb 1-4-96" and a fresh DWN record "nva 31-3-96".
constexpr IslandCorrection kNorthernIrelandEntries[] = {
    Remove({"CRAIGALEA", "DOW", "J43"}),
    Remove({"CRAIGALEA", "DWN", "J43"}),
    Remove({"RINGAVADDY", "DOW", "J53"}),
    Remove({"RINGAVADDY", "DWN", "J53"}),
    Add({"HARE ISLAND", "DOW", "J54"}),
    Add({"HARE ISLAND", "DWN", "J54"}),
    Move({"GREEN ISLAND 9", "***", "J55"}, {"GREEN ISLAND 9", "DOW", "J55"}),
    Move({"ANGUS ROCK", "***", "J64"}, {"ANGUS ROCK", "DOW", "J64"}),
    Move({"BLACK ISLAND 2", "***", "J64"}, {"BLACK ISLAND 2", "ARD", "J64"}),
    Move({"GARTER ROCK", "***", "J64"}, {"GARTER ROCK", "DOW", "J64"}),
    Remove({"CRAIGCURRAGH", "DWN", "J64"}),
    Remove({"CRAIGCURRAGH", "ARD", "J64"}),
    Remove({"CRAIGLEWEY", "DWN", "J64"}),
    Remove({"CRAIGLEWEY", "DOW", "J64"}),
    Remove({"CRAIGTHOMAS", "DWN", "J64"}),
    Remove({"CRAIGTHOMAS", "DOW", "J64"}),
    Remove({"KILCLIEF POINT", "DWN", "J64"}),
    Remove({"KILCLIEF POINT", "DOW", "J64"}),
    Remove({"PILLAR", "DWN", "J64"}),
    Remove({"PILLAR", "***", "J64"}),
};
// This list has to run before CheckIslands and CheckNotes, which work from the counties it leaves
// behind.
const IslandList kNorthernIreland = kNorthernIrelandEntries;

// clang-format on

}  // namespace islands::fourth_section
