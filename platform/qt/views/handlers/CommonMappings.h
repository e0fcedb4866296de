#pragma once

#include <QWidget>

#include "framework/elements/Element.h"

// Mappings that several handlers share.
namespace qh::host {

class ViewHost;

// The element's placement, on the layout of the widget's parent.
void MapPlacement(ui::Element& element, QWidget& widget, ViewHost& host);
void MapEnabled(ui::Element& element, QWidget& widget, ViewHost& host);
// Description and hint.
void MapAccessibleTexts(ui::Element& element, QWidget& widget, ViewHost& host);

// Runs `work` with the element only while it lives: a widget may see an event after its
// element is gone, in the moment before the host deletes it.
template <class Work>
auto WhileAlive(const ui::Element& element, Work work) {
  return [alive = element.LifetimeToken(), work = std::move(work)](auto&&... args) {
    if (!alive.expired()) work(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace qh::host
