#pragma once

#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <unordered_map>

#include "framework/elements/Element.h"
#include "platform/Bundle.h"
#include "platform/FontRegistry.h"

namespace qh::host {

// Builds and tracks the widgets that show an element tree.
class ViewHost {
 public:
  using FailureHandler = std::function<void(const std::exception&)>;

  ViewHost(const Bundle& bundle, const FontRegistry& fonts, FailureHandler onFailure)
      : bundle_(bundle), fonts_(fonts), onFailure_(std::move(onFailure)) {}

  // Makes the widget of `element` with its handler and keeps it up to date. Throws
  // std::logic_error when no handler maps the element's type.
  QWidget* CreateView(ui::Element& element, QWidget* parent);
  QWidget* WidgetFor(const ui::Element& element) const;

  const Bundle& GetBundle() const { return bundle_; }
  const FontRegistry& Fonts() const { return fonts_; }

  // Runs `work` for an event coming from Qt; a failure stops there and is reported, because
  // no exception may cross Qt's event loop.
  void Guard(const std::function<void()>& work) const;

 private:
  const Bundle& bundle_;
  const FontRegistry& fonts_;
  FailureHandler onFailure_;
  std::unordered_map<const ui::Element*, QPointer<QWidget>> widgets_;
};

}  // namespace qh::host
