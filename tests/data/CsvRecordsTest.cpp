/*
 * Feeds short sheets held in the code to CsvReader and compares the cells, records, messages and
 * log lines that come back. Chest nests a struct and a list of items, so that one header covers
 * plain values, a split cell and repeated rows. The last test turns to StringIntDictionary, which
 * copies between its entries and its two lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/BaseItem.h"
#include "data/SerializableDictionary.h"
#include "data/csvtools/CsvReader.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

struct Lock {
  bool isLocked = false;
  std::vector<float> dials;
};
BOOST_DESCRIBE_STRUCT(Lock, (), (isLocked, dials))

struct Chest {
  std::string name;
  int16_t weight = 9;
  Lock lock;
  std::vector<BaseItem> loot;
};
BOOST_DESCRIBE_STRUCT(Chest, (), (name, weight, lock, loot))

constexpr std::string_view kChestHeader = "name,weight,is__locked,dials,item_type,item_id,number\n";

TEST(CsvRecords, ParsesQuotedCells) {
  using Rows = std::vector<std::vector<std::string>>;
  // A comma at the end of a line opens no further cell, and a quote left open runs to the end of
  // the text.
  const std::pair<std::string_view, Rows> cases[] = {
      {"a,\"b,c\",d\n", {{"a", "b,c", "d"}}},
      {R"("x""y\"z\n")", {{"x\"y\"z\n"}}},
      {"a,,b,\r\n\r\nc", {{"a", "", "b"}, {"c"}}},
      {"\"a\nb\",\"\"\n", {{"a\nb", ""}}},
      {"\"open", {{"open"}}},
  };
  for (const auto& [text, expected] : cases) {
    Rows rows;
    for (const CsvLine& row : CsvReader::ParseCsv(text)) rows.push_back(row.cells);
    EXPECT_EQ(rows, expected) << text;
  }
  EXPECT_EQ(CsvReader::ParseCsv("\"a\nb\"\r\n\nc;d", ';').at(1).line, 4);
}

TEST(CsvRecords, BuildsNestedRecordsFromTheRowsUnderTheirParent) {
  // The second row leaves the chest's own cells empty, so its item joins oak, while a name in the
  // third row starts a new chest.
  const auto chests = CsvReader::Deserialize<Chest>(std::string(kChestHeader) +
                                                    "oak,2.5,TRUE,\"1.5~2,3\",Money,1,5000000000\n"
                                                    ",,,,Wing,3.5,1\n"
                                                    "tin,,,,Pet,2\n");
  ASSERT_EQ(chests.size(), 2U);
  // Halves go to the even neighbour: 2.5 gives 2 here, and the item id 3.5 gives 4 below.
  EXPECT_EQ(chests[0].weight, 2);
  EXPECT_TRUE(chests[0].lock.isLocked);
  EXPECT_THAT(chests[0].lock.dials, ElementsAre(1.5f, 2, 3));
  EXPECT_THAT(chests[0].loot, ElementsAre(BaseItem{ItemType::Money, 1, 5'000'000'000},
                                          BaseItem{ItemType::Wing, 4, 1}));
  EXPECT_EQ(chests[1].name, "tin");
  // An empty cell leaves the member's default.
  EXPECT_EQ(chests[1].weight, 9);
  EXPECT_THAT(chests[1].loot, ElementsAre(BaseItem{ItemType::Pet, 2, 0}));
}

TEST(CsvRecords, NamesWhatIsWrong) {
  const std::string header(kChestHeader);
  // Both item_id and item__id come out as itemId, hence the duplicate, and 40000 is beyond the
  // 32767 that int16_t can hold.
  const std::pair<std::string, std::string> cases[] = {
      {"Name\noak", "Key is not valid: Name"},
      {"item_id,item__id\n1,2", "Key is duplicate: item__id"},
      {"name\noak", "Key is not exist: weight"},
      {header + "oak,40000.0", "line 2, column \"weight\""},
      {header + "oak,1,,1~x", "line 2, column \"dials\""},
      {header + "oak\n,,,,money", "line 3, column \"itemType\""},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { CsvReader::Deserialize<Chest>(fault.first); },
                ThrowsMessage<CsvError>(HasSubstr(fault.second)));
  }
}

TEST(CsvRecords, FillsOneRecordFromAKeyAndValueSheet) {
  std::vector<std::string> logged;
  const LogListener listener([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
  // The last two arguments place the key in column 1 and the value in column 0. No row gives
  // itemId, so it stays 0 and is logged instead of thrown.
  EXPECT_EQ(CsvReader::DeserializeIdValue<BaseItem>("value,id\n7,number \nPet,itemType", 1, 0),
            (BaseItem{ItemType::Pet, 0, 7}));
  EXPECT_THAT(logged, ElementsAre("Miss itemId"));
  EXPECT_THROW(CsvReader::DeserializeIdValue<BaseItem>("id,value\nnumber,1\nnumber,2"), CsvError);
}

TEST(SerializableDictionary, PairsItsListsAsFarAsTheShorterGoes) {
  StringIntDictionary dictionary{
      .entries = {{"old", 0}}, .keys = {"x", "y", "x", "z"}, .values = {1, 2, 3}};
  // The second x overwrites the first, z has no value to pair with, and the old entry goes.
  dictionary.AfterLoad();
  EXPECT_THAT(dictionary.entries, ElementsAre(Pair("x", 3), Pair("y", 2)));
  dictionary.BeforeStore();
  EXPECT_THAT(dictionary.keys, ElementsAre("x", "y"));
  EXPECT_THAT(dictionary.values, ElementsAre(3, 2));
}

}  // namespace
}  // namespace yard
