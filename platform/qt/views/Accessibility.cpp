#include "platform/qt/views/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLabel>
#include <QPointer>
#include <utility>

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/ControlWidget.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/handlers/ThemedButton.h"

namespace qh::host {
namespace {

constexpr char kHeadingLevel[] = "headingLevel";

// From Qt 6.8 on, Qt's AT-SPI bridge carries an object's attributes (a heading's level) and
// announcements itself; before, it answers attribute requests with nothing.
#define QH_QT_CARRIES_ATTRIBUTES (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// A label that heads the content after it, at its level where Qt can say it.
class AccessibleHeading final : public QAccessibleWidget
#if QH_QT_CARRIES_ATTRIBUTES
    ,
                                public QAccessibleAttributesInterface
#endif
{
 public:
  explicit AccessibleHeading(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}

  QString text(QAccessible::Text t) const override {
    const auto* label = static_cast<const QLabel*>(widget());
    if (t == QAccessible::Name) {
      return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    }
    return QAccessibleWidget::text(t);
  }

#if QH_QT_CARRIES_ATTRIBUTES
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::AttributesInterface) {
      return static_cast<QAccessibleAttributesInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }
  QList<QAccessible::Attribute> attributeKeys() const override {
    return {QAccessible::Attribute::Level};
  }
  QVariant attributeValue(QAccessible::Attribute key) const override {
    if (key != QAccessible::Attribute::Level) return {};
    return widget()->property(kHeadingLevel).toInt();
  }
#endif
};

// A push button named by its caption, pressed by its first action.
class AccessibleButton final : public QAccessibleWidget {
 public:
  explicit AccessibleButton(ThemedButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      return Button().accessibleName().isEmpty() ? Button().Caption() : Button().accessibleName();
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button().isDown();
    return state;
  }
  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
    } else if (Button().isEnabled()) {
      Button().animateClick();
    }
  }

 private:
  ThemedButton& Button() const { return *static_cast<ThemedButton*>(widget()); }
};

}  // namespace

QAccessibleInterface* MakeAccessibleButton(ThemedButton& button) {
  return new AccessibleButton(&button);
}

namespace {

QAccessibleInterface* Roles(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (auto* control = dynamic_cast<ControlWidget*>(widget)) {
    if (QAccessibleInterface* made = control->MakeAccessible()) return made;
  }
  if (auto* label = qobject_cast<QLabel*>(widget);
      label && label->property(kHeadingLevel).toInt() > 0) {
    return new AccessibleHeading(label);
  }
  if (widget->objectName() == QLatin1String("picture")) {
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  }
  if (widget->isWindow() && widget->objectName() == QLatin1String("shell")) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  return nullptr;
}

// The widget whose new name was told last, and that name, until the next announcement.
struct JustNamed {
  QPointer<QWidget> widget;
  QString name;
};
JustNamed gJustNamed;

// Sends an AT-SPI object event on the connection Qt's own AT-SPI bridge made to the
// accessibility bus: sent on it, the event comes from this application, as a reader expects.
void SendObjectEvent(const QString& path, const QString& member, const QString& detail, int detail1,
                     const QString& value) {
  QDBusConnection bus(QStringLiteral("a11y"));
  if (!bus.isConnected()) return;
  QDBusMessage event =
      QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), member);
  event << detail << detail1 << 0 << QVariant::fromValue(QDBusVariant(value)) << QVariantMap();
  bus.send(event);
}

}  // namespace

void MarkHeadingLevel(const ui::BindableObject& element, QWidget& widget) {
  widget.setProperty(kHeadingLevel, static_cast<int>(element.Get(ui::Accessibility::HeadingLevel)));
}

void AnnounceToAssistiveTechnology(const QString& text) {
  if (!QAccessible::isActive()) return;
  // A reader speaks the new name of the object it has in focus (Orca does in every version),
  // and readers that handle announcements (Orca 45.2 and later) speak those too: when the
  // focused object has just been named by this very text, an announcement would say it twice.
  // Only just: the same text announced again, with no new name, is announced.
  const JustNamed named = std::exchange(gJustNamed, {});
  if (QWidget* focus = QApplication::focusWidget();
      focus && focus->isActiveWindow() && named.widget == focus && named.name == text) {
    return;
  }
#if QH_QT_CARRIES_ATTRIBUTES
  // Qt's own event, from the window in front, which its bridge sends as the application's
  // object:announcement.
  QWidget* window = QApplication::activeWindow();
  if (window == nullptr && !QApplication::topLevelWidgets().isEmpty()) {
    window = QApplication::topLevelWidgets().constFirst();
  }
  if (window == nullptr) return;
  QAccessibleAnnouncementEvent event(window, text);
  event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&event);
#else
  constexpr int kPolite = 1;  // spoken when the reader is done with what it is saying
  SendObjectEvent(QStringLiteral("/org/a11y/atspi/accessible/root"), QStringLiteral("Announcement"),
                  QString(), kPolite, text);
#endif
}

void TellNameChanged(QWidget& widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  if (accessible == nullptr) return;
  gJustNamed = {&widget, accessible->text(QAccessible::Name)};
  // The path Qt's bridge gives the object, so that the event is about the object a reader
  // already knows.
  SendObjectEvent(QStringLiteral("/org/a11y/atspi/accessible/") +
                      QString::number(QAccessible::uniqueId(accessible)),
                  QStringLiteral("PropertyChange"), QStringLiteral("accessible-name"), 0,
                  accessible->text(QAccessible::Name));
}

void ApplyAccessibleTexts(const ui::Element& element, QWidget& widget) {
  const ui::AccessibleTexts texts = ui::AccessibleTextsOf(element);
  if (texts.name) widget.setAccessibleName(ToQString(*texts.name));
  widget.setAccessibleDescription(ToQString(texts.description));
  widget.setToolTip(ToQString(texts.hint));
}

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(&Roles);
    return true;
  }();
  (void)installed;
}

}  // namespace qh::host
