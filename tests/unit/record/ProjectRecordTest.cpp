// The project record: written and read back exactly, any bytes included, and a damaged or
// foreign record refused with a reason, never half read.
#include <gtest/gtest.h>

#include "record/ProjectRecord.h"

namespace vlm {
namespace {

// The file contents are picked to collide with the record's own syntax: Cam.cpp holds a line "file
// 3 x" and two lines "end", so a reader that searched for lines instead of counting bytes would
// stop inside the block.
ProjectRecord sampleRecord() {
  ProjectRecord record;
  record.toolVersion = "1.0";
  record.requestJson = "{\n  \"projectName\": \"Cam\"\n}\n";
  record.seed = "6BA7B8109DAD11D180B400C04FD430C8";
  record.guids = {{"dialog", "{11111111-2222-5333-8444-555555555555}"},
                  {"plugin", "{AAAAAAAA-BBBB-5CCC-8DDD-EEEEEEEEEEEE}"}};
  // The explicit length 4 is needed for Cam.res, because a std::string built from the bare literal
  // would stop at its leading zero byte and hold nothing. Empty.txt covers a block of length 0.
  record.files = {{"Cam.cpp", "line\r\nend\n\nfile 3 x\nend\n"},
                  {"Cam.res", std::string("\0\xff\x80\n", 4)},
                  {"Empty.txt", ""}};
  return record;
}

TEST(ProjectRecord, ReadsBackWhatItWrites) {
  const ProjectRecord record = sampleRecord();
  EXPECT_EQ(parseProjectRecord(projectRecordText(record)), record);
  EXPECT_EQ(projectRecordFileName("Cam"), "Cam.vlmproject");
}

TEST(ProjectRecord, IsTheDocumentedTextForm) {
  ProjectRecord record;
  record.toolVersion = "1.0";
  record.requestJson = "{}";
  record.seed = "00112233445566778899AABBCCDDEEFF";
  record.guids = {{"plugin", "{AAAAAAAA-BBBB-5CCC-8DDD-EEEEEEEEEEEE}"}};
  record.files = {{"Cam.cpp", "x\r\n"}};
  // The number before a block counts its bytes without the line end that closes it. "{}" gives 2,
  // and "x\r\n" gives 3 and is then followed by one more "\n".
  EXPECT_EQ(projectRecordText(record),
            "Velmorand plugin project record 1\n"
            "tool 1.0\n"
            "seed 00112233445566778899AABBCCDDEEFF\n"
            "guid plugin {AAAAAAAA-BBBB-5CCC-8DDD-EEEEEEEEEEEE}\n"
            "request 2\n{}\n"
            "file 3 Cam.cpp\nx\r\n\n"
            "end\n");
}

struct DamagedRecord {
  const char* name;
  std::string text;
  const char* reason;  // a part of the error's text
};

TEST(ProjectRecord, RefusesDamagedAndForeignRecordsWithTheirReason) {
  const std::string good = projectRecordText(sampleRecord());
  // Two valid opening lines, so that a row built on them is refused for the line it adds and not
  // for a missing seed.
  const std::string head = "Velmorand plugin project record 1\nseed 6BA7B8109DAD11D180B400C04FD430C8\n";
  // The "cut short" row asks for no more than "damaged", since what is found broken depends on
  // where half the text happens to end. In "request 99" just 7 bytes follow the line.
  const DamagedRecord rows[] = {
      {"empty", "", "damaged: it is empty"},
      {"foreign", "<?xml version=\"1.0\"?>\n<Project/>\n", "not a project record of this tool"},
      {"newer format", "Velmorand plugin project record 2\nend\n", "a newer version of the tool"},
      {"cut short", good.substr(0, good.size() / 2), "damaged"},
      {"no end", head, "ends before its end line"},
      {"block longer than the file", head + "request 99\n{}\nend\n", "cut short"},
      {"block length not a number", head + "request x\n{}\nend\n", "not a number"},
      {"bad seed", "Velmorand plugin project record 1\nseed 12\nend\n", "seed"},
      {"no seed", "Velmorand plugin project record 1\nend\n", "no seed"},
      {"bad GUID", head + "guid plugin {XYZ}\nend\n", "GUID"},
      {"path as file name", head + "file 1 ../x\na\nend\n", "plain name"},
      {"Windows path as file name", head + "file 1 C:\\x\na\nend\n", "plain name"},
      {"file named twice", head + "file 1 a\nx\nfile 1 a\ny\nend\n", "twice"},
      {"unknown line", head + "owner mallory\nend\n", "unknown line"},
      {"more after the end", good + "tail\n", "goes on after its end"},
  };
  for (const DamagedRecord& row : rows) {
    try {
      parseProjectRecord(row.text);
      // A non-fatal failure, so the remaining rows still run.
      ADD_FAILURE() << row.name << ": read without complaint";
    } catch (const ProjectRecordError& error) {
      EXPECT_NE(std::string(error.what()).find(row.reason), std::string::npos) << row.name << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace vlm
