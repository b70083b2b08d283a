// A list's rows on pages: a page ends before the row that would pass its foot, a heading never
// ends a page, one page shows at a time and the pager shows only while there are several.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "scene_helpers.h"
#include "scenes/paged_rows.h"

namespace {

TEST(PagedRows, RowsFlowOntoPagesAndAHeadingGoesWithItsFirstLine) {
  test_helpers::RootScene s;
  engine::Object& list = s.root->AddChild("list");
  list.SetActive(false);  // set up before it first shows, as a panel is
  auto& paged = list.AddComponent<scenes::PagedRows>();
  // Rows 10 units tall, one under the other; the heading is the third.
  std::vector<engine::Object*> rows;
  for (int i = 0; i < 5; ++i) {
    auto& text = list.AddChild("row" + std::to_string(i)).AddComponent<engine::Text>();
    text.rect = {0, 10.f * i, 100, 10};
    paged.rows.push_back({&text});
    paged.keepWithNext.push_back(i == 2);
    rows.push_back(&text.GetObject());
  }
  engine::Object& pager = list.AddChild("pager");
  paged.pager = &pager;
  paged.bottom = 50;    // as built, all five fit
  paged.pagerTop = 30;  // with the pager, three would
  auto shown = [&] {
    std::vector<int> at;
    for (int i = 0; i < 5; ++i)
      if (rows[i]->ActiveSelf()) at.push_back(i);
    return at;
  };
  list.SetActive(true);
  EXPECT_EQ(paged.Pages(), 1);
  EXPECT_FALSE(pager.ActiveSelf());
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4}));

  paged.bottom = 40;  // now the list no longer fits as one page
  paged.Update();
  EXPECT_EQ(paged.Pages(), 2);
  EXPECT_TRUE(pager.ActiveSelf());
  EXPECT_EQ(shown(), (std::vector<int>{0, 1})) << "the heading goes with its first line";
  paged.NextPage();
  EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(rows[2]->GetComponent<engine::Text>()->rect.y, 0) << "from the list's top";
  paged.NextPage();
  EXPECT_EQ(shown(), (std::vector<int>{0, 1})) << "round to the first";
  paged.PreviousPage();
  EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4}));
}

}  // namespace
