/*
 * Compiles dBASE index expressions against a fixed list of fields and evaluates them on one raw
 * record. The tests compare the resulting texts, the refusal of unsupported sources, and the bytes
 * that KeyFormula makes for character, number and date keys.
 */
#include "platform/dbase/expression.h"

#include <gmock/gmock.h>

#include "platform/dbase/key.h"
#include "support/error_of.h"

namespace dbase {
namespace {

using namespace std::string_literals;

// Positions count from byte 0 of the record, which comes before the first field, so NAME starts at
// 1. The widths must match kRecord byte for byte.
const std::vector<FieldDefinition> kFields = {
    {"NAME", 'C', 1, 8},        {"AMOUNT", 'N', 9, 7}, {"DAY", 'D', 16, 8}, {"NEVER", 'D', 24, 8},
    {"LONG_FIELD", 'C', 32, 3}, {"DONE", 'L', 35, 1},  {"HUGE", 'F', 36, 8}};
constexpr std::string_view kRecord = "  Iona\xE9  -12.45019960229        20mT 1.5E+03";

std::string KeyOf(const std::string& source, KeyFormat format) {
  return KeyFormula(Compile(source, kFields), format)(kRecord);
}

// Field names count to ten characters only, so long_field_and_more finds LONG_FIELD. STR gives up
// decimals before it gives stars. It must round in decimal: the double nearest to 12.45 lies just
// below it and would otherwise give 12.4.
TEST(Expression, GivesTheTextsThatDbaseGives) {
  const std::pair<const char*, const char*> cases[] = {
      {"name+long_field_and_more", " Iona\xE9  20m"},
      {"Upper(NAME) + lower('AB')", " IONA\xE9  ab"},
      {"TRIM(NAME)+\"|\"+LTRIM(NAME)+[|]+(RTRIM('  '))", " Iona\xE9|Iona\xE9  |"},
      {"LEFT(NAME,3)+RIGHT(LONG_FIELD,2)+LEFT('ab',9)+RIGHT('cd',9)+LEFT('x',0)", " Io0mabcd"},
      {"SUBSTR(NAME,2,3)+SUBSTR(LONG_FIELD,2)+SUBSTR(NAME,99,1)+SUBSTR('ab',1+1,9)", "Ion0mb"},
      {"DTOS(DAY)+DTOS(NEVER)+DTOS(DAY+1)+DTOS(1+NEVER)", "19960229        19960301        "},
      {"STR(AMOUNT)", "       -12"},
      {"STR(AMOUNT,6,1)+STR(AMOUNT,9,4)", " -12.5 -12.4500"},
      {"STR(AMOUNT,5,2)+STR(AMOUNT,2)", "-12.5**"},
      {"STR(99.5,4)+STR(.25,5,2)+STR(0,2)+STR(AMOUNT+12.44,4,1)", " 100 0.25 0 0.0"},
      {"STR(AMOUNT+100,6,2)+STR(VAL(LONG_FIELD)+VAL('x'),3)+STR(HUGE,5)", " 87.55 20 1500"},
      {"STR(12345678901234567890+1,20)", "12345678901234567891"},
  };
  for (const auto& [source, text] : cases) {
    EXPECT_EQ(std::get<Formula<std::string>>(Compile(source, kFields))(kRecord), text) << source;
  }
}

// The error must quote the whole source, not just the part that failed.
TEST(Expression, RefusesWhatItDoesNotKnow) {
  for (const char* source : {"", "NAME+", "NAME-NAME", "(NAME", "NAME)", "'open", "NOBODY", "DONE",
                             "NAME+AMOUNT", "DAY+DAY", "DTOC(DAY)", "RECNO()", "UPPER(AMOUNT)",
                             "LEFT(NAME)", "STR()", "STR(1,2,3,4)", "A->NAME", "NAME NAME"}) {
    EXPECT_THAT(support::ErrorOf([&] { Compile(source, kFields); }),
                testing::HasSubstr("cannot work out, "s + source));
  }
}

TEST(Key, HasTheStoredForm) {
  const auto number = [](std::string bytes) { return bytes.append(12 - bytes.size(), '\0'); };
  EXPECT_EQ(KeyOf("NAME", {'C', 3}), " Io");
  EXPECT_EQ(KeyOf("LONG_FIELD", {'C', 5}), "20m  ");
  EXPECT_EQ(KeyOf("15", {'N', 12}), number("\x36\x09\x15"));
  EXPECT_EQ(KeyOf("0", {'N', 12}), number("\x34\x01"));
  EXPECT_EQ(KeyOf("0.05", {'N', 12}), number("\x33\x05\x50"));
  EXPECT_EQ(KeyOf("AMOUNT", {'N', 12}), number("\x36\x91\x12\x45"));
  // The suffix s keeps the leading zero bytes, at which a plain literal would end.
  EXPECT_EQ(KeyOf("DAY", {'D', 8}), "\x00\x00\x00\x80\x6F\xB1\x42\x41"s);  // 2450143
}

}  // namespace
}  // namespace dbase
