/*
 * Shows an image element as a single img node without children or events. Create leaves it bare;
 * the mappings then give it its source, the way the picture fits its box, and its height. The
 * width comes from the CSS, so height and fit together decide how much of the picture is seen.
 */
#include "platform/web/views/handlers/ImageHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/elements/Image.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

void MapSource(ui::Element& element, val& node, DomHost&) {
  SetOrRemove(node, "src", PictureAddress(element.Get(ui::Image::Source)));
}

// Take a picture of 400 by 300 in a box of 200 by 100: Contain shows it whole, about 133 by 100;
// Stretch distorts it to 200 by 100; Center keeps its own size and shows the middle 200 by 100. A
// mode without a case here would keep "contain".
void MapFit(ui::Element& element, val& node, DomHost&) {
  const char* fit = "contain";
  switch (element.Get(ui::Image::Fit)) {
    case ui::FitMode::Cover:
      fit = "cover";
      break;
    case ui::FitMode::Stretch:
      fit = "fill";
      break;
    case ui::FitMode::Center:
      fit = "none";
      break;
    case ui::FitMode::Contain:
      break;
  }
  SetStyle(node, "object-fit", fit);
}

// With "auto" the height follows the picture's proportions: 400 by 200 shown 300 wide is 150 high.
void MapHeight(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "height", SizeCss(element, ui::VisualElement::Height, "auto"));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Image::Source,               &MapSource},
    {&ui::Image::Fit,                  &MapFit},
    {&ui::VisualElement::Height,       &MapHeight},
    {&ui::Accessibility::Description,  &MapAccessibleTexts},
    {&ui::Accessibility::Hint,         &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,   &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Image::kType);

}  // namespace

// Decoded as the browser sees fit: asked to decode apart, a picture in the first frame would be
// painted a frame after the rest of it.
val ImageHandler::Create(ui::Element&, DomHost&) const {
  return CreateNode("img", "picture");
}

std::span<const PropertyMapping> ImageHandler::Mappings() const {
  return kMappings;
}

std::string_view ImageHandler::Css() const {
  // As a block, the picture has no gap below it for a text line's descenders.
  return R"css(
.picture { display: block; width: 100%; max-width: 100%; }
)css";
}

}  // namespace qh::web
