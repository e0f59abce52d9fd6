// Feeds hostile bytes to everything that reads a file. An input is a packed file, or a table and
// its index with kDivider between them, or else a key expression. It may be refused, but a table
// that is accepted must stay sound when it is written to.
#include <cstdint>
#include <cstdlib>

#include "platform/dbase/expression.h"
#include "platform/dbase/table.h"
#include "platform/files/bytes.h"
#include "platform/files/io_error.h"
#include "platform/files/packed_file.h"
#include "support/index_audit.h"
#include "support/tables.h"

namespace {

using namespace support;

constexpr std::string_view kDivider = "<INDEX>";

// The folder is made once for the whole process, and each input overwrites the same two files in
// it.
const Path& TablePath() {
  static const TemporaryFolder folder;
  static const Path table = folder / "T.DBF";
  return table;
}

void TryPackedFile(std::string_view input) {
  try {
    // Only this exception counts as a refusal. Any other one escapes and is reported by the fuzzer
    // as a crash.
    files::Expand(input);
  } catch (const files::EInOutError&) {
  }
}

void TryExpression(std::string_view input) {
  // The three fields lie end to end and fill 30 bytes: 0 to 11, 12 to 21 and 22 to 29.
  static const std::vector<dbase::FieldDefinition> fields = {
      {"C", 'C', 0, 12}, {"N", 'N', 12, 10}, {"D", 'D', 22, 8}};
  const std::string_view source = files::UpToNul(input);
  // What follows the source begins with the NUL, which substr(1) drops from the 31 places, leaving
  // 30. The input "C", NUL, "ab" gives the source "C" and a record of "ab" and 28 blanks.
  const std::string record = files::Padded(input.substr(source.size()), 31).substr(1);
  try {
    std::visit([&](const auto& formula) { formula(record); },
               dbase::Compile(source.substr(0, 220), fields));
  } catch (const dbase::DatabaseError&) {
  }
}

void Work(dbase::Table& table) {
  // The limit keeps an input short even if its index is long or leads round in a circle.
  for (int step = 0; !table.Eof() && step < 100; ++step) table.Next();
  // Delete, Append and Post stand outside the try block, so an accepted table that cannot take
  // them counts as a failure.
  if (table.CurrentRecord() != dbase::kNoRecord) table.Delete();
  table.Append();
  table.Post();
  try {
    table.FindNearest("B");
    if (!table.FindKey("C")) table.First();
    table.Edit();
    // The new text comes from the input's own fields, so a tag on C has to move the record to a
    // key that the fuzzer chose.
    table.FieldByName("C").SetText(table.FieldByName("N").Text() + table.FieldByName("D").Text());
    table.Post();
  } catch (const dbase::DatabaseError&) {
    // The fields and the tag need not be of the kinds that this takes.
  }
  table.Close();
}

void TryTable(std::string_view records, std::string_view index) {
  const Path& path = TablePath();
  SetContents(path, records);
  SetContents(IndexOf(path), index);
  dbase::Table table;
  try {
    table.Open(path, "A");
  } catch (const dbase::DatabaseError&) {
    // A table that is refused must be left byte for byte as it was.
    if (Contents(path) != records || Contents(IndexOf(path)) != index) std::abort();
    return;
  }
  Work(table);

  const std::string written = Contents(IndexOf(path));
  table.Open(path, "A");
  // Opening must not alter the index that Work has just closed. A difference would mean that it
  // was left in a state that Open changes.
  if (Contents(IndexOf(path)) != written) std::abort();
  const bool usual_blocks = files::Get(written, {22, 2}) == 1024;
  // An index that Work did not change is still the fuzzer's own bytes, so only a rewritten one is
  // audited.
  if (written != index && usual_blocks) AuditTags(path);
}

void WriteSeeds(const Path& corpus) {
  const std::vector<TagDesign> tag_sets[] = {
      {{"A", "C", 100}},
      {{"A", "UPPER(C)+DTOS(D)", 20, 'C', true, true, ".NOT. DELETED()"}, {"B", "N+1", 12, 'N'}},
      {{"A", "D", 8, 'D'}, {"B", "STR(N,6,1)+SUBSTR(C,2,2)", 8, 'C', false, true}},
  };
  Rows rows;
  for (char letter = 'A'; letter < 'M'; ++letter) {
    // The numbers run from -2 to 2 and repeat after five letters: A gives 65 % 5 - 2 = -2, and so
    // does F. A tag on N therefore gets equal keys.
    rows.push_back({{"C", {letter}}, {"N", std::to_string(letter % 5 - 2)}, {"D", "19980704"}});
  }
  for (int seed = 0; const std::vector<TagDesign>& tags : tag_sets) {
    MakeTable(TablePath(), {{{"C", 'C', 4}, {"N", 'N', 6}, {"D", 'D', 8}}, tags}, rows);
    SetContents(corpus / ("table" + std::to_string(++seed)),
                Contents(TablePath()).append(kDivider).append(Contents(IndexOf(TablePath()))));
  }
  using namespace std::string_literals;
  // The suffix s keeps the NUL bytes inside the text. A plain literal turned into a string would
  // end at the first one.
  SetContents(corpus / "packed", "SZDD\x88\xF0\x27\x33\x41\0\x09\0\0\0\x03xy\xF0\xF4"s);
  // The 30 characters after the NUL fill the fields of TryExpression exactly: "Some text" in C,
  // -1.5E+3 at the right of N, and 19980704 in D.
  SetContents(corpus / "expression",
              "LEFT(LOWER(TRIM(C)),2)+RIGHT(LTRIM(STR(VAL('1.5')+N,9,2)),3)+DTOS(D+1)\0"
              "Some text      -1.5E+319980704"s);
}

}  // namespace

// The last argument is the corpus folder, unless single inputs are being replayed.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  // Without arguments the last one is the program itself, which is no directory, so no seeds are
  // written.
  if (const Path last = (*argv)[*argc - 1]; is_directory(last)) WriteSeeds(last);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The order decides: an input that looks packed is expanded even if it contains the divider.
  // Otherwise the first divider splits it, and later ones belong to the index.
  if (files::IsPacked(input)) {
    TryPackedFile(input);
  } else if (const std::size_t divider = input.find(kDivider); divider != std::string_view::npos) {
    TryTable(input.substr(0, divider), input.substr(divider + kDivider.size()));
  } else {
    TryExpression(input);
  }
  return 0;
}
