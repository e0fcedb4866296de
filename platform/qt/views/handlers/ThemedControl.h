#pragma once

#include <QString>
#include <QWidget>

#include "platform/qt/views/ControlWidget.h"

namespace ui {
class Element;
}

namespace qh::host {

class ViewHost;

// A control that draws itself and has no text of its own to be named by: its name comes from
// the element's description. The name is kept here rather than as QWidget's accessible name:
// Qt 6.4's AT-SPI bridge reports that name's changes with an object reference for the new
// name, which Orca cannot speak; this one is told as text (TellNameChanged).
class ThemedControl : public QWidget, public ControlWidget {
 public:
  const QString& Name() const { return name_; }
  void SetName(const QString& name);

 protected:
  explicit ThemedControl(QWidget* parent) : QWidget(parent) {}

 private:
  QString name_;
};

// What a reader is told of a ThemedControl: its name, description and hint (also the tooltip).
void MapControlTexts(ui::Element& element, QWidget& widget, ViewHost& host);

}  // namespace qh::host
