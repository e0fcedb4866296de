#pragma once

#include "platform/ViewHandler.h"

// One handler per element type the application shows; HandlerTable.cpp maps types to them.
namespace qh::host {

#define QH_HANDLER(Name)                                                                   \
  class Name final : public ViewHandler {                                                  \
   public:                                                                                 \
    QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override; \
    void Apply(ui::Element& element, QWidget& widget, ViewHost& host) const override;      \
  }

QH_HANDLER(ShellHandler);          // a window: navigation bar over the current page
QH_HANDLER(ContentPageHandler);    // the page's background and padding around its content
QH_HANDLER(ScrollViewHandler);     // QScrollArea
QH_HANDLER(VerticalStackHandler);  // a box layout, top to bottom
QH_HANDLER(ImageHandler);          // a picture from the bundle, fitted
QH_HANDLER(LabelHandler);          // QLabel
QH_HANDLER(ButtonHandler);         // QPushButton, whose clicks and hovering flow back

#undef QH_HANDLER

}  // namespace qh::host
