#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "platform/paths.h"

namespace olvane {
namespace {

namespace fs = std::filesystem;

fs::path SourceRoot() { return fs::canonical(Paths::Content()).parent_path(); }

// The names in backquotes of a cell of the list.
std::vector<std::string> Quoted(const std::string& cell) {
  std::vector<std::string> names;
  static const std::regex QUOTED("`([^`]+)`");
  for (auto found = std::sregex_iterator(cell.begin(), cell.end(), QUOTED); found != std::sregex_iterator(); ++found) {
    names.push_back((*found)[1]);
  }
  return names;
}

// A name of the list as a pattern: "…" stands for what it leaves out, "*" for the rest of a test's name or a file's.
std::string PatternOf(const std::string& name) {
  std::string pattern;
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (name.compare(at, 3, "…") == 0) {
      pattern += ".*";
      at += 2;
    } else if (name[at] == '*') {
      pattern += ".*";
    } else if (std::string("\\^$.|?+()[]{}").find(name[at]) != std::string::npos) {
      pattern += std::string("\\") + name[at];
    } else {
      pattern += name[at];
    }
  }
  return pattern;
}

// Every test of the binary by its whole name, as "Suite.Name" or "Prefix/Suite.Name/parameter".
std::vector<std::string> AllTests() {
  std::vector<std::string> all;
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  for (int suite = 0; suite < unit.total_test_suite_count(); ++suite) {
    const testing::TestSuite& tests = *unit.GetTestSuite(suite);
    for (int test = 0; test < tests.total_test_count(); ++test) {
      all.push_back(std::string(tests.name()) + "." + tests.GetTestInfo(test)->name());
    }
  }
  return all;
}

// The text of the game's and the stand-in server's sources, the paths of their files, and the text of each.
struct Sources {
  std::string text;
  std::vector<std::string> files;
  std::vector<std::string> texts;
};

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the text holds the name as a whole word.
bool HoldsWord(const std::string& text, const std::string& word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || !IsWordCharacter(text[at - 1])) && (end == text.size() || !IsWordCharacter(text[end]))) return true;
  }
  return false;
}

Sources ReadSources() {
  Sources sources;
  for (const char* folder : {"src", "server"}) {
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(SourceRoot() / folder)) {
      const std::string extension = file.path().extension().string();
      if (!file.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      sources.files.push_back(fs::relative(file.path(), SourceRoot()).generic_string());
      std::ifstream in(file.path());
      sources.texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      sources.text += sources.texts.back();
    }
  }
  return sources;
}

// The list of the readers' bounds names, for each, where it is held, the tests at it and past it, and the inputs of
// the fuzz targets that meet it: a test renamed or gone, a constant renamed, or an input taken out of a corpus would
// leave a bound that the list says is held unheld, and each fails here.
TEST(BoundsList, EveryNameItGivesIsATestAConstantOrAFuzzInputThatExists) {
  std::ifstream list(SourceRoot() / "docs" / "bounds.md");
  ASSERT_TRUE(list) << "no docs/bounds.md";
  const std::vector<std::string> tests = AllTests();
  const Sources sources = ReadSources();
  const fs::path corpus = SourceRoot() / "tests" / "fuzz" / "corpus";
  std::vector<std::string> columns;
  int rows = 0, testsNamed = 0, namesInSources = 0, inputsNamed = 0;
  for (std::string line; std::getline(list, line);) {
    if (!line.starts_with('|')) {
      columns.clear();
      continue;
    }
    if (line.starts_with("|-")) continue;
    std::vector<std::string> cells = Split(line.substr(1, line.size() - 2), '|');
    for (std::string& cell : cells) cell = std::string(Trim(cell));
    if (columns.empty()) {
      columns = cells;
      continue;
    }
    ++rows;
    std::string target;
    for (std::size_t column = 0; column < cells.size() && column < columns.size(); ++column) {
      const std::string& kind = columns[column];
      for (const std::string& name : Quoted(cells[column])) {
        if (kind == "at and past" && (name.find('.') != std::string::npos || name.find("…") != std::string::npos) &&
            name.find('/') == std::string::npos && name.find(' ') == std::string::npos) {
          ++testsNamed;
          // A test of several worlds or cases stands under a prefix and before its case.
          const std::regex pattern("(^|.*/)" + PatternOf(name) + "(/.*)?");
          EXPECT_TRUE(
              std::ranges::any_of(tests, [&](const std::string& test) { return std::regex_match(test, pattern); }))
              << "docs/bounds.md names the test " << name
              << ", which is none of this binary's: " << line.substr(0, 120);
        } else if ((kind == "where" || kind == "bound") && name.find(' ') == std::string::npos) {
          if (name.ends_with(".cpp") || name.ends_with(".h")) {
            ++namesInSources;
            EXPECT_TRUE(std::ranges::any_of(
                sources.files, [&](const std::string& file) { return file == name || file.ends_with("/" + name); }))
                << "docs/bounds.md names the file " << name << ", which is none of the sources";
            continue;
          }
          std::string last = name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
          last = last.substr(0, last.find("…"));
          last = last.substr(0, last.find('('));
          if (last.empty() || !std::regex_match(last, std::regex("[A-Za-z_][A-Za-z_0-9]*"))) continue;
          ++namesInSources;
          EXPECT_TRUE(HoldsWord(sources.text, last)) << "docs/bounds.md names " << name << ", which no source holds";
        } else if (kind == "fuzz") {
          const std::size_t slash = name.find('/');
          if (slash == std::string::npos && fs::is_directory(corpus / name)) {
            target = name;
            continue;
          }
          if (slash != std::string::npos) target = name.substr(0, slash);
          const std::string input = slash == std::string::npos ? name : name.substr(slash + 1);
          if (!input.starts_with("bound_")) continue;
          ++inputsNamed;
          const std::regex pattern(PatternOf(input));
          bool found = false;
          if (fs::is_directory(corpus / target)) {
            for (const fs::directory_entry& file : fs::directory_iterator(corpus / target)) {
              found = found || std::regex_match(file.path().filename().string(), pattern);
            }
          }
          EXPECT_TRUE(found) << "docs/bounds.md names the fuzz input " << target << "/" << input
                             << ", which the corpus lacks";
        }
      }
    }
  }
  std::cout << rows << " bounds: " << testsNamed << " tests, " << namesInSources << " names of the sources, "
            << inputsNamed << " fuzz inputs named\n";
  EXPECT_GT(rows, 50);
  EXPECT_GT(testsNamed, 50);
  EXPECT_GT(inputsNamed, 30);
}

// The lines of the list that are rows of its tables, and not their heads.
std::vector<std::string> RowsOfTheList() {
  std::ifstream list(SourceRoot() / "docs" / "bounds.md");
  std::vector<std::string> rows;
  bool head = true;
  for (std::string line; std::getline(list, line);) {
    if (!line.starts_with('|')) {
      head = true;
    } else if (!line.starts_with("|-") && !std::exchange(head, false)) {
      rows.push_back(line);
    }
  }
  return rows;
}

// A bound of the game's is a constant named for the most of something: `MAX_…`, `MOST_…`, `KEPT_…`, `LIMIT_…` or
// `LONGEST_…`. Each has a row: a reader's, with its tests, or one of the list's last table, which says what else it
// bounds. A row names the constant, and, where another file declares one of the same name, its file or its class too:
// a new bound of a reader that no row names fails here, so that it comes with its tests at it and past it.
TEST(BoundsList, EveryBoundOfTheSourcesHasARow) {
  const std::vector<std::string> rows = RowsOfTheList();
  ASSERT_FALSE(rows.empty()) << "no docs/bounds.md";
  const Sources sources = ReadSources();
  static const std::regex DECLARED(R"(constexpr[^=;(]*\b((MAX|MOST|KEPT|LIMIT|LONGEST)_[A-Z0-9_]*))");
  struct Bound {
    std::string name, file;
    const std::string* text;
  };
  std::vector<Bound> bounds;
  std::map<std::string, std::set<std::string>> filesOf;
  for (std::size_t file = 0; file < sources.files.size(); ++file) {
    if (!sources.files[file].starts_with("src/")) continue;
    const std::string& text = sources.texts[file];
    for (auto found = std::sregex_iterator(text.begin(), text.end(), DECLARED); found != std::sregex_iterator();
         ++found) {
      bounds.push_back({(*found)[1], sources.files[file], &text});
      filesOf[(*found)[1]].insert(sources.files[file]);
    }
  }
  for (const Bound& bound : bounds) {
    const std::string base = fs::path(bound.file).filename().string();
    const bool named = std::ranges::any_of(rows, [&](const std::string& row) {
      if (!HoldsWord(row, bound.name)) return false;
      if (filesOf[bound.name].size() == 1 || row.find("`" + base + "`") != std::string::npos) return true;
      // Or by its class, which its file declares.
      static const std::regex OWNED(R"(([A-Za-z_][A-Za-z_0-9]*)::([A-Z0-9_]+))");
      for (auto owned = std::sregex_iterator(row.begin(), row.end(), OWNED); owned != std::sregex_iterator(); ++owned) {
        if ((*owned)[2] != bound.name) continue;
        const std::string owner = (*owned)[1];
        if (HoldsWord(*bound.text, "class " + owner) || HoldsWord(*bound.text, "struct " + owner)) return true;
      }
      return false;
    });
    EXPECT_TRUE(named) << bound.name << " of " << bound.file
                       << " has no row in docs/bounds.md: a reader's bound gets a row with its tests at it and past "
                          "it, and any other a row of the last table, which says what it bounds"
                       << (filesOf[bound.name].size() > 1 ? " (name its file, as others bear its name)" : "");
  }
  std::cout << bounds.size() << " bounds of the sources, each with a row\n";
  EXPECT_GT(bounds.size(), 150u);
}

}  // namespace
}  // namespace olvane
