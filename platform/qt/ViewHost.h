#pragma once

#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>

#include "framework/elements/Element.h"
#include "platform/qt/Bundle.h"
#include "platform/qt/FontRegistry.h"
#include "platform/qt/ViewHandler.h"

namespace qh::host {

// Builds and tracks the widgets that show an element tree, and keeps them in step: a property
// change runs the mapping its handler names for that property, children added or removed
// gain or lose their widgets, and an element that goes is forgotten.
class ViewHost {
 public:
  using FailureHandler = std::function<void(const std::exception&)>;

  ViewHost(const Bundle& bundle, const FontRegistry& fonts, FailureHandler onFailure)
      : bundle_(bundle), fonts_(fonts), onFailure_(std::move(onFailure)) {}
  ViewHost(const ViewHost&) = delete;
  ViewHost& operator=(const ViewHost&) = delete;

  // Makes the widget of `element` and of its children with their handlers, and follows them.
  // Throws std::logic_error when no handler maps the element's type.
  QWidget* CreateView(ui::Element& element, QWidget* parent);
  QWidget* WidgetFor(const ui::Element& element) const;
  // Elements that have a widget now.
  std::size_t ViewCount() const { return views_.size(); }

  const Bundle& GetBundle() const { return bundle_; }
  const FontRegistry& Fonts() const { return fonts_; }
  // Where rendered pictures are kept between runs; none unless set.

  // Runs `work` for an event coming from Qt; a failure stops there and is reported, because
  // no exception may cross Qt's event loop.
  void Guard(const std::function<void()>& work) const;

 private:
  struct View {
    QPointer<QWidget> widget;
    const ViewHandler* handler;
    ui::Subscription changed, children, destroying;
  };

  void OnPropertyChanged(ui::Element& element, const ui::BindableProperty& property);
  void OnChildrenChanged(ui::Element& element, const ui::ChildrenChangedArgs& change);
  // Drops the records of `element` and its descendants; their widgets go with the caller's.
  void Forget(ui::Element& element);

  const Bundle& bundle_;
  const FontRegistry& fonts_;
  FailureHandler onFailure_;
  std::unordered_map<const ui::Element*, std::unique_ptr<View>> views_;
};

}  // namespace qh::host
