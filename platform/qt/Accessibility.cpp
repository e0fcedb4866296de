/*
 * Gives Qt's accessibility layer the roles and texts of elements. MarkHeadingLevel stores a level
 * as a widget property, and the Roles factory, once InstallAccessibleRoles has registered it,
 * reads that property to choose an interface. Descriptions and hints are set directly on the
 * widget, while announcements go out as D-Bus signals.
 */
#include "platform/qt/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLabel>

#include "framework/elements/Accessibility.h"

namespace qh::host {
namespace {

constexpr char kHeadingLevel[] = "headingLevel";

// A label that heads the content after it.
class AccessibleHeading final : public QAccessibleWidget {
 public:
  explicit AccessibleHeading(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}

  QString text(QAccessible::Text t) const override {
    const auto* label = static_cast<const QLabel*>(widget());
    if (t == QAccessible::Name) {
      // An explicit accessible name wins over the visible text.
      return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    }
    return QAccessibleWidget::text(t);
  }
};

// Returning null passes the object on to the other factories, so ordinary widgets keep Qt's own
// roles.
QAccessibleInterface* Roles(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  // A property that was never set converts to 0, so unmarked labels fall through.
  if (auto* label = qobject_cast<QLabel*>(widget);
      label && label->property(kHeadingLevel).toInt() > 0) {
    return new AccessibleHeading(label);
  }
  if (widget->objectName() == QLatin1String("picture")) {
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  }
  // A shell embedded in another widget is not a window and keeps its default role.
  if (widget->isWindow() && widget->objectName() == QLatin1String("shell")) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

// Qt caches the interface it gets for a widget, so the level should be set before the first query.
void MarkHeadingLevel(const ui::BindableObject& element, QWidget& widget) {
  widget.setProperty(kHeadingLevel, static_cast<int>(element.Get(ui::Accessibility::HeadingLevel)));
}

void AnnounceToAssistiveTechnology(const QString& text) {
  if (!QAccessible::isActive()) return;
  // The connection Qt's own AT-SPI bridge made to the accessibility bus: sent on it, the
  // announcement comes from this application, as a screen reader expects.
  QDBusConnection bus(QStringLiteral("a11y"));
  // Constructing by name only looks up an existing connection; without one it is simply not
  // connected.
  if (!bus.isConnected()) return;
  QDBusMessage announcement = QDBusMessage::createSignal(
      QStringLiteral("/org/a11y/atspi/accessible/root"),
      QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("Announcement"));
  constexpr int kPolite = 1;  // spoken when the reader is done with what it is saying
  // The streamed types form the D-Bus signature siiva{sv}. QDBusVariant is what makes the text a
  // variant instead of a plain string.
  announcement << QString() << kPolite << 0 << QVariant::fromValue(QDBusVariant(text))
               << QVariantMap();
  bus.send(announcement);
}

void ApplyAccessibleTexts(const ui::BindableObject& element, QWidget& widget) {
  const std::string& description = element.Get(ui::Accessibility::Description);
  const std::string& hint = element.Get(ui::Accessibility::Hint);
  // With no description the hint stands in for it, and empty values clear what an earlier call
  // set.
  widget.setAccessibleDescription(QString::fromStdString(description.empty() ? hint : description));
  widget.setToolTip(QString::fromStdString(hint));
}

void InstallAccessibleRoles() {
  // A local static is initialized once, so later calls install nothing.
  static const bool installed = [] {
    QAccessible::installFactory(&Roles);
    return true;
  }();
  (void)installed;
}

}  // namespace qh::host
