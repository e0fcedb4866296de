#pragma once

#include <QAbstractButton>
#include <QBoxLayout>
#include <QWidget>

#include <functional>

#include "framework/elements/VisualElement.h"

// Mappings that several handlers share.
namespace qh::host {

class ViewHost;

// The element's placement, on the layout of the widget's parent, once it is placed there.
void MapPlacement(ui::Element& element, QWidget& widget, ViewHost& host);
// Puts a child's widget into a column at `index`, placed as the child says.
void PlaceInColumn(QBoxLayout& column, int index, const ui::Element& child, QWidget& childWidget);
void MapEnabled(ui::Element& element, QWidget& widget, ViewHost& host);
// What the size property asks, in whole pixels, or `none` when it asks nothing
// (ui::SizeRequest).
int SizePixels(const ui::Element& element, const ui::BindableProperty& property, int none);
// The element's minimum width and height, in whole pixels.
void MapMinimumSize(ui::Element& element, QWidget& widget, ViewHost& host);
// The element's minimum width and height, and its height when it asks for one (a length that
// is not a finite number is no request).
void MapSize(ui::Element& element, QWidget& widget, ViewHost& host);
// What a reader is told, by the type's naming rule: a picture's name, the description and the
// hint (also the tooltip).
void MapAccessibleTexts(ui::Element& element, QWidget& widget, ViewHost& host);

// What hovering tells `element` while it lives: true when the pointer comes over its widget,
// false when it leaves.
std::function<void(bool)> PointerOverOf(ui::VisualElement& element, ViewHost& host);
// Makes `button` a push button of `element`: a tab stop with a pointing cursor, named by the
// element's id, whose clicks (mouse, touch and keyboard alike end in clicked()) run `click`
// while the element lives.
void ActAsButtonOf(QAbstractButton& button, ui::Element& element, ViewHost& host,
                   void (*click)(ui::Element&));

// Runs `work` with the element only while it lives: a widget may see an event after its
// element is gone, in the moment before the host deletes it.
template <class Work>
auto WhileAlive(const ui::Element& element, Work work) {
  return [alive = element.LifetimeToken(), work = std::move(work)](auto&&... args) {
    if (!alive.expired()) work(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace qh::host
