#pragma once

#include <QWidget>

class QAccessibleInterface;

#include "framework/core/BindableObject.h"
#include "framework/elements/Element.h"

// What assistive technology is told about the widgets of the host.
namespace qh::host {

// Makes assistive technology see headings as headings and the picture as a graphic: labels
// with a heading level get the heading role, the picture widget the graphic role. Installed
// once per process; safe to call again.
void InstallAccessibleRoles();

class ThemedButton;
// The themed button's interface: a push button named by its caption, pressed by its action.
QAccessibleInterface* MakeAccessibleButton(ThemedButton& button);

// Records the element's heading level on its widget, where the roles look for it. Call it
// before the widget gets any text: the first text makes Qt create (and keep) the widget's
// accessible interface, whose role depends on the level.
void MarkHeadingLevel(const ui::BindableObject& element, QWidget& widget);

// Hands `text` to screen readers as an AT-SPI announcement (object:announcement) from the
// application, when accessibility is active, unless the focused object has just been named by
// that text (TellNameChanged, since the last announcement): a reader speaks the focus's new name
// itself.
void AnnounceToAssistiveTechnology(const QString& text);

// Tells assistive technology that the widget's accessible name changed, with the new name as
// text (object:property-change:accessible-name), when accessibility is active. For widgets
// whose name Qt does not report itself.
void TellNameChanged(QWidget& widget);

// The element's accessible description (its description, else its hint) and its hint as the
// tooltip.
void ApplyAccessibleTexts(const ui::Element& element, QWidget& widget);

}  // namespace qh::host
