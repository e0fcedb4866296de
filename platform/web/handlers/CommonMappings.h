#pragma once

#include <emscripten/val.h>

#include <string>

#include "framework/elements/Element.h"

// Mappings and small helpers several DOM handlers share.
namespace qh::web {

class DomHost;

// The element's placement in the column that holds it.
void MapPlacement(ui::Element& element, emscripten::val& node, DomHost& host);
// Description and hint, as the accessible description and the tooltip.
void MapAccessibleTexts(ui::Element& element, emscripten::val& node, DomHost& host);

void SetStyle(emscripten::val& node, const char* property, const std::string& value);
emscripten::val CreateNode(const char* tag, const char* className);

}  // namespace qh::web
