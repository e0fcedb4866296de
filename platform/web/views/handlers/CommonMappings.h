#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "framework/elements/Element.h"
#include "framework/elements/Image.h"
#include "framework/elements/VisualElement.h"

// Mappings and small helpers several DOM handlers share.
namespace qh::web {

class DomHost;

// The element's placement in the column that holds it.
void MapPlacement(ui::Element& element, emscripten::val& node, DomHost& host);
// What a reader is told, by the type's naming rule: a picture's name, the description and the
// hint (also the tooltip).
void MapAccessibleTexts(ui::Element& element, emscripten::val& node, DomHost& host);
// The element's enabled state, for assistive technology; a button is disabled itself.
void MapEnabled(ui::Element& element, emscripten::val& node, DomHost& host);
// The same for a native control, which is disabled itself (a button).
void MapDisabled(ui::Element& element, emscripten::val& node, DomHost& host);
// What the size property asks, as CSS: its length in pixels, or `none` when it asks nothing
// (ui::SizeRequest).
std::string SizeCss(const ui::Element& element, const ui::BindableProperty& property,
                    std::string_view none);
// The element's minimum width and height.
void MapMinimumSize(ui::Element& element, emscripten::val& node, DomHost& host);
// The pointer's coming over the node and leaving it reach the element ("pointerenter",
// "pointerleave"); false when `type` is another event.
bool FollowPointer(ui::Element& element, std::string_view type);
// The events a native button of an element reports (a click comes from a touch, a mouse or the
// keyboard alike), and what each does: a click runs `click`, the pointer over it or leaving it
// sets the element's PointerOver.
inline constexpr const char* kButtonEvents[] = {"click", "pointerenter", "pointerleave"};
void OnButtonEvent(ui::VisualElement& element, std::string_view type, void (*click)(ui::Element&));

// The element's minimum width and height, and its height when it asks for one (a length that
// is not a finite number is no request).
void MapSize(ui::Element& element, emscripten::val& node, DomHost& host);

// Where the page finds the picture `source` names: a file of the site's images folder (a name
// cannot leave it); empty for none, or for a name that would.
std::string PictureAddress(const std::shared_ptr<ui::ImageSource>& source);

void SetStyle(emscripten::val& node, const char* property, const std::string& value);
// Node text and attributes are written only when they change: the same text written again would
// be new text to the browser, painted again (and counted as the page's latest large paint), and
// an attribute written again is a change assistive technology is told about.
void SetText(emscripten::val& node, const std::string& text);
// A text property of a node (or of the document).
void SetProperty(emscripten::val& node, const char* property, const std::string& value);
// Sets `attribute` to `value`, or removes it when `value` is empty.
void SetOrRemove(emscripten::val& node, const char* attribute, std::string_view value);
emscripten::val CreateNode(const char* tag, const char* className);
// Whether `child` is already the node's child at `index` (a node taken over from the page's
// first frame): putting it there again would be a change for nothing.
bool IsChildAt(emscripten::val& node, std::size_t index, const emscripten::val& child);
// Puts `child` at `index` among the node's children, unless it is there already.
void PlaceAt(emscripten::val& node, std::size_t index, emscripten::val& child);

}  // namespace qh::web
