#include "net/message_pack_reader.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "tests/support/json_data.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 3) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

TEST(MessagePackReader, DecodesEveryFormatAndRefusesEveryTruncationOfIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"95 01 a1 61 c3 c2 a0", R"([1,"a",true,false,""])"},
      {"94 ff e0 d0 80 cc ff", "[-1,-32,-128,255]"},
      {"94 d1 ff fe cd ff fe d2 ff ff ff fe ce ff ff ff ff", "[-2,65534,-2,4294967295]"},
      {"cf 7f ff ff ff ff ff ff ff", "9223372036854775807"},
      {"d3 80 00 00 00 00 00 00 00", "-9223372036854775808"},
      {"92 ca 3f c0 00 00 cb 40 04 00 00 00 00 00 00", "[1.5,2.5]"},
      {"93 d9 01 61 da 00 01 62 db 00 00 00 01 63", R"(["a","b","c"])"},
      {"93 c4 01 ff c5 00 01 02 c6 00 00 00 00", "[[255],[2],[]]"},
      {"96 c1 d4 01 00 d6 01 00 00 00 00 c7 01 05 00 c8 00 00 05 07", "[null,null,null,null,null,7]"},
      {"dc 00 02 dd 00 00 00 00 de 00 01 a1 61 df 00 00 00 00", R"([[],{"a":{}}])"},
      {"82 01 a1 61 a1 62 a1 63", R"({"b":"c"})"},
  };
  for (const auto& [hex, json] : cases) {
    const std::string bytes = FromHex(hex);
    // Values with plenty of bytes after them are read without checking each length, so both ways are tried.
    for (const std::string& after : {std::string(), std::string("ignored"), std::string(16, '\0')}) {
      EXPECT_EQ(MessagePackReader::Unpack(bytes + after).ToString(), json) << hex << " and " << after.size();
    }
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      EXPECT_THROW(MessagePackReader::Unpack(bytes.substr(0, length)), DataError) << hex << " cut to " << length;
    }
  }
}

TEST(MessagePackReader, RefusesHostileDocuments) {
  for (const char* hex : {"db ff ff ff ff 61", "c6 ff ff ff ff", "c9 ff ff ff ff 01", "dd ff ff ff ff 01",
                          "df ff ff ff ff 01", "83 a1 61 01 a1 62 02 a1 61 03"}) {
    EXPECT_THROW(MessagePackReader::Unpack(FromHex(hex)), DataError) << hex;
  }
  // Nothing the game reads is that large, and a signed reading would turn it negative.
  for (const char* hex :
       {"cf 80 00 00 00 00 00 00 00", "cf ff ff ff ff ff ff ff ff", "92 01 cf ff ff ff ff ff ff ff fe"}) {
    for (const std::string& after : {std::string(), std::string(16, '\0')}) {
      EXPECT_THROW(MessagePackReader::Unpack(FromHex(hex) + after), DataError) << hex << " and " << after.size();
    }
  }
  const auto nested = [](int depth) { return std::string(depth, '\x91') + '\x01'; };
  EXPECT_NO_THROW(MessagePackReader::Unpack(nested(512)));
  EXPECT_THROW(MessagePackReader::Unpack(nested(513)), DataError);

  // A number up to the largest signed one, a count and a length up to the bytes that follow: at each bound, and one
  // past it.
  EXPECT_EQ(MessagePackReader::Unpack(FromHex("cf 7f ff ff ff ff ff ff ff")).ToLong(), INT64_MAX);
  EXPECT_EQ(MessagePackReader::Unpack(FromHex("dc 00 03 01 02 03")).Length(), 3);
  EXPECT_EQ(MessagePackReader::Unpack(FromHex("d9 03 61 62 63")).ToString(), "abc");
  for (const char* hex : {"dc 00 04 01 02 03", "d9 04 61 62 63"}) {
    EXPECT_THROW(MessagePackReader::Unpack(FromHex(hex)), DataError) << hex;
  }
}

// Every value inside a container counts, a map's keys and what nested containers hold too, as each takes a node of
// its own: at the bound, and one past it. A document of one-byte values would otherwise hold sixteen times its size.
TEST(MessagePackReader, HoldsNoMoreValuesThanItMay) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"93 01 02 03", 3},
      {"92 91 01 01", 3},
      {"81 a1 61 92 01 02", 4},
      {"dc 00 02 80 90", 2},
  };
  for (const auto& [hex, values] : cases) {
    EXPECT_NO_THROW(MessagePackReader::Unpack(FromHex(hex), nullptr, values)) << hex;
    EXPECT_THROW(MessagePackReader::Unpack(FromHex(hex), nullptr, values - 1), DataError) << hex;
  }
  const std::size_t past = MessagePackReader::MAX_VALUES + 1;
  std::string ones = FromHex("dd");
  for (int shift = 24; shift >= 0; shift -= 8) ones += static_cast<char>(past >> shift & 0xff);
  ones.append(past, '\x01');
  EXPECT_THROW(MessagePackReader::Unpack(ones), DataError) << "by default";
}

// A map of those keys, each with the value 1.
std::string MapOf(const std::vector<std::string>& keys) {
  std::string bytes = {'\xde', static_cast<char>(keys.size() >> 8), static_cast<char>(keys.size() & 0xff)};
  for (const std::string& key : keys) bytes += static_cast<char>(0xa0 | key.size()) + key + '\x01';
  return bytes;
}

TEST(MessagePackReader, RefusesARepeatedKeyInMapsOfEverySize) {
  std::vector<std::string> many;
  for (int i = 0; i < 40; ++i) many.push_back("key" + std::to_string(i));
  const struct {
    std::vector<std::string> keys;
    bool isRefused;
  } cases[] = {
      {{"a", "ab", "b", "ba"}, false},
      {{"ab", "a", "ab"}, true},
      {{"", "x", ""}, true},
      {many, false},
      {[&] {
         auto keys = many;
         keys.push_back("key7");
         return keys;
       }(),
       true},
  };
  for (const auto& each : cases) {
    const std::string bytes = MapOf(each.keys);
    if (each.isRefused) {
      EXPECT_THROW(MessagePackReader::Unpack(bytes), DataError) << each.keys.size();
    } else {
      EXPECT_EQ(MessagePackReader::Unpack(bytes).Count(), std::ssize(each.keys));
    }
  }
}

TEST(MessagePackReader, HandsOverTheExactBytesOfCapturedEntriesInnerFirst) {
  struct CaptureUnderA : MapCapture {
    bool Capture(Levels levels) override { return levels[0] == "a"; }
    void Captured(Levels levels, std::string_view bytes) override {
      captured.emplace_back(fmt::format("{}", fmt::join(levels, "/")), bytes);
    }
    std::vector<std::pair<std::string, std::string>> captured;
  } capture;
  MessagePackReader::Unpack(PackJson(R"({"a": [{"b": [1, "x"]}], "c": {"b": 2}})"), &capture);
  EXPECT_THAT(capture.captured,
              ElementsAre(Pair("a/b", PackJson(R"([1, "x"])")), Pair("a", PackJson(R"([{"b": [1, "x"]}])"))));
}

}  // namespace
}  // namespace olvane
