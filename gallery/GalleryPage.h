#pragma once

#include <span>
#include <string_view>

#include "framework/elements/ContentPage.h"
#include "gallery/GalleryModule.h"

namespace gallery {

// One instance of a control as the gallery shows it: its element id, its caption in words and
// the state it is shown in.
struct Sample {
  std::string_view id;
  std::string_view caption;
  double value = 0;  // a toggle: on when not 0; a range: its value
  bool enabled = true;
};

// The gallery's one screen: a heading per control and, under it, the control in each of its
// states, each captioned in words.
class GalleryPage final : public ui::ContentPage {
  UI_CREATABLE(GalleryPage, ui::ContentPage, kGalleryModule)

 public:
  static constexpr std::string_view kHeading = "Every control, in every state";

  GalleryPage();
};

}  // namespace gallery
