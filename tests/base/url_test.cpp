/*
 * Checks how a reference is resolved against a base address and when two addresses share an
 * origin.
 */
#include "base/url.h"

#include <gtest/gtest.h>

namespace olvane {
namespace {

TEST(Url, ResolvesReferences) {
  // The base's last path segment gives way to the reference, and steps above the root stop there.
  // Slashes and dots inside a query are not part of the path.
  const std::pair<const char*, const char*> cases[] = {
      {"show?id=1", "http://h:1/web/news/show?id=1"},
      {"../style.css", "http://h:1/web/style.css"},
      {"../../../x", "http://h:1/x"},
      {"/a?b=/../c", "http://h:1/a?b=/../c"},
      {"?t=2", "http://h:1/web/news/index?t=2"},
      {"#end", "http://h:1/web/news/index?k=a/b#end"},
      {"//other/x", "http://other/x"},
      {"olvane://home", "olvane://home"},
  };
  for (const auto& [reference, expected] : cases) {
    EXPECT_EQ(Url::Resolve("http://h:1/web/news/index?k=a/b#top", reference), expected);
  }
  EXPECT_EQ(Url::Resolve("http://h", "a"), "http://h/a");
}

TEST(Url, AnOriginIsSchemeHostAndPort) {
  // Letter case does not count, and 443 is the default port of https.
  EXPECT_TRUE(Url::SameOrigin("HTTPS://Game.example:443/web/a?b", "https://game.example/"));
  // Text before an @ is user information, so the host is what follows it.
  for (const char* other : {"http://game.example/", "https://game.example:8443/", "https://game.example.evil.test/",
                            "https://game.example@evil.test/", "https://evil.test/https://game.example/", ""}) {
    EXPECT_FALSE(Url::SameOrigin(other, "https://game.example/")) << other;
  }
}

}  // namespace
}  // namespace olvane
