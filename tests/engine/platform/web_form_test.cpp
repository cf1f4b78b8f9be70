/*
 * Checks URL form encoding first string by string against a table, then through whole forms, where
 * the joined output has to follow the order of adding.
 */
#include <gtest/gtest.h>

#include "engine/platform/web_form.h"

namespace {

TEST(WebForm, EncodesEachPart) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  const Case cases[] = {
      {"", ""},
      {"plain-Text_0.9~", "plain-Text_0.9~"},
      {"a b", "a+b"},
      {"a&b=c", "a%26b%3Dc"},
      {"100%+", "100%25%2B"},
      {"line\nbreak", "line%0Abreak"},
      {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},
      {"/path?q", "%2Fpath%3Fq"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::FormEncode(c.text), c.encoded) << c.text;
  }
}

TEST(WebForm, KeepsFieldOrderAndRepeats) {
  engine::WebForm form;
  form.AddField("z", "last letter");
  form.AddField("a", 7);
  form.AddField("z", "again");
  form.AddField("empty", "");
  // The number 7 is stored as text, the second "z" stays a field of its own, and the empty value
  // still gets its "=".
  EXPECT_EQ(form.Encode(), "z=last+letter&a=7&z=again&empty=");
  ASSERT_EQ(form.Fields().size(), 4u);
  EXPECT_EQ(form.Fields()[1].second, "7");
}

TEST(WebForm, EmptyFormEncodesToEmptyBody) { EXPECT_EQ(engine::WebForm().Encode(), ""); }

}  // namespace
