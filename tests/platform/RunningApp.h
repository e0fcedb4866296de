#pragma once

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "app/AppEntry.h"
#include "framework/elements/ScrollView.h"
#include "framework/elements/TreeSearch.h"
#include "framework/hosting/Window.h"
#include "pages/WelcomePage.h"
#include "platform/qt/program/QtPlatform.h"
#include "platform/qt/views/HandlerTable.h"

namespace qh::host::testing {

// The application launched from its entry point on the Qt platform, its window shown and
// painted; the test drives it instead of a main loop.
struct RunningApp {
  QtPlatform platform;
  int launchStatus;

  static QtPlatform::Settings Embedded(AppearanceChoice appearance) {
    QtPlatform::Settings settings;
    settings.views = ViewHandlerRows();
    settings.options.appearance = appearance;
    settings.runEventLoop = false;
    return settings;
  }

  explicit RunningApp(AppearanceChoice appearance) : RunningApp(Embedded(appearance)) {}
  explicit RunningApp(QtPlatform::Settings settings)
      : platform(std::move(settings)), launchStatus(AppEntry::Main({})) {
    if (QWidget* top = platform.TopWindow()) {
      [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(top);
      Settle();
    }
  }

  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  WelcomePage& Page() const {
    return dynamic_cast<WelcomePage&>(*platform.Delegate()->GetWindow()->VisiblePage());
  }
  ui::Application& App() const { return *platform.Delegate()->GetApplication(); }
  // The page's elements, in the order the page adds them to its stack.
  ui::Element& StackChild(std::size_t i) const {
    auto* scroll = dynamic_cast<ui::ScrollView*>(Page().GetContent().get());
    return *scroll->GetContent()->ChildAt(i);
  }
  ui::Element& Picture() const { return StackChild(0); }
  ui::Element& Heading() const { return StackChild(1); }
  ui::Element& Subheading() const { return StackChild(2); }
  // The widget the host made for `element`.
  QWidget& WidgetOf(const ui::Element& element) const {
    QWidget* widget = platform.Host()->WidgetFor(element);
    if (widget == nullptr) throw std::logic_error("the element has no widget");
    return *widget;
  }
  QPushButton& CounterWidget() const {
    return *qobject_cast<QPushButton*>(platform.Host()->WidgetFor(Page().CounterButton()));
  }
  // What assistive technology reads as the widget's name (for the button, its caption).
  static QString AccessibleName(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
  }
  QImage Grab() const {
    Settle();
    return platform.TopWindow()->grab().toImage();
  }
  // The colour at `point` of `widget`, on the window's picture.
  QColor PixelOf(const QWidget& widget, QPoint point) const {
    return Grab().pixelColor(widget.mapTo(platform.TopWindow(), point));
  }
};

}  // namespace qh::host::testing
