#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "framework/elements/Image.h"
#include "framework/elements/Label.h"
#include "framework/elements/ScrollView.h"
#include "framework/elements/TreeSearch.h"
#include "framework/elements/VerticalStack.h"
#include "pages/WelcomePage.h"

namespace qh {

// The welcome page's parts, found as a reader finds them: the counter by its name in the
// page's name scope, the rest by what they show. This is the one place in the tests that knows
// the page's structure: a part added to the page is added here (and to ExpectPageStructure),
// and nowhere else.
struct PageParts {
  ui::ScrollView* scroll = nullptr;
  ui::VerticalStack* column = nullptr;
  ui::Image* picture = nullptr;
  ui::Label* heading = nullptr;
  ui::Label* subheading = nullptr;
  ui::Button* counter = nullptr;
};

inline PageParts FindParts(WelcomePage& page) {
  PageParts p;
  p.counter = dynamic_cast<ui::Button*>(page.GetNameScope()->FindByName(WelcomePage::kCounterName));
  p.picture = ui::FindFirst<ui::Image>(page, [](const ui::Image& image) {
    const auto source = image.Get(ui::Image::Source);
    return source && source->File() == WelcomePage::kPictureFile;
  });
  const auto labelShowing = [&page](std::string_view text) {
    return ui::FindFirst<ui::Label>(
        page, [text](const ui::Label& l) { return l.Get(ui::Label::Text) == text; });
  };
  p.heading = labelShowing(WelcomePage::kHeading);
  p.subheading = labelShowing(WelcomePage::kSubheading);
  p.scroll = ui::FindFirst<ui::ScrollView>(page);
  p.column = p.scroll != nullptr ? dynamic_cast<ui::VerticalStack*>(p.scroll->GetContent().get())
                                 : nullptr;
  return p;
}

// The page's structure: a scrolling column holding, in order, the picture, the heading, the
// subheading and the counter.
inline void ExpectPageStructure(WelcomePage& page) {
  const PageParts p = FindParts(page);
  ASSERT_TRUE(p.scroll && p.column && p.picture && p.heading && p.subheading && p.counter);
  EXPECT_EQ(page.GetContent().get(), p.scroll);
  std::vector<ui::Element*> shown;
  for (std::size_t i = 0; i < p.column->ChildCount(); ++i) shown.push_back(p.column->ChildAt(i));
  EXPECT_EQ(shown, (std::vector<ui::Element*>{p.picture, p.heading, p.subheading, p.counter}));
}

}  // namespace qh
