#include "documents/zip_archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_rows.h"
#include "zip_fixture.h"

namespace parlavo {
namespace {

using test::Members;
using test::Zip;

struct ReplaceRow {
  const char* name;
  Members members;
  std::size_t replaced;  // the member given new bytes
  std::string bytes;
};

// Office programs write members of a kilobyte or more before the one of the
// text, which the archive keeps as it was while it writes the new one.
const ReplaceRow kReplaceRows[] = {
    {"a small member after a small one", {{"mimetype", "text"}, {"content.xml", "<a>la casa</a>"}}, 1, "<a>house</a>"},
    {"a member that grows after a large stored one",
     {{"[Content_Types].xml", std::string(5000, 't')}, {"_rels/.rels", "<r/>"}, {"word/document.xml", "<d>la</d>"}},
     2,
     "<d>" + std::string(1000, 'w') + "</d>"},
    {"a member that shrinks after two large ones",
     {{"mimetype", std::string(400, 'm')},
      {"styles.xml", std::string(200, 's')},
      {"content.xml", std::string(600, 'c')}},
     2,
     "<c/>"},
    {"the first member", {{"mimetype", std::string(1000, 'm')}, {"content.xml", std::string(1000, 'c')}}, 0, "m"},
};

class ReplaceZipMembersTest : public ::testing::TestWithParam<ReplaceRow> {};

// The member replaced has its new bytes; every other, its own, in its place.
TEST_P(ReplaceZipMembersTest, KeepsEveryOtherMember) {
  const ReplaceRow& row = GetParam();
  const std::string archive = Zip(row.members);
  std::string written;
  const Status replaced = ReplaceZipMembers(archive, {{row.members[row.replaced].first, row.bytes}}, written);
  ASSERT_TRUE(replaced.ok()) << replaced.message();
  std::vector<std::string> names;
  ASSERT_TRUE(ZipMemberNames(written, names).ok());
  ASSERT_EQ(names.size(), row.members.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i], row.members[i].first);
    std::string bytes;
    ASSERT_TRUE(ReadZipMember(written, names[i], kLargestMember, bytes).ok()) << names[i];
    EXPECT_EQ(bytes, i == row.replaced ? row.bytes : row.members[i].second) << names[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, ReplaceZipMembersTest, ::testing::ValuesIn(kReplaceRows), test::ByName());

}  // namespace
}  // namespace parlavo
