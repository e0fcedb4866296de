/*
 * Builds and updates a push button drawn as a rounded fill and border around a picture. Create
 * makes the widget with a hover callback and ties its clicks to the element; after that, a change
 * to a listed property runs the function beside it in the mapping table. Source goes straight to
 * the inner picture, while colours, border, corners and opacity are gathered into one Look, which
 * the widget compares with the one it holds before doing any work. The accessible object keeps no
 * state of its own: it asks the widget whether it is down, and presses it.
 */
#include "platform/qt/views/handlers/ImageButtonHandler.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <functional>

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/pictures/PictureRaster.h"
#include "platform/qt/views/ControlWidget.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/PictureWidget.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"

namespace qh::host {
namespace {

// A push button named by its description, pressed by its first action. The picture inside is
// part of the button, not an object of its own.
class AccessiblePictureButton final : public QAccessibleWidget {
 public:
  explicit AccessiblePictureButton(QAbstractButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}
  // These three overrides must agree: with no count, no child and no index, the inner picture
  // stays out of the accessible tree.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = static_cast<QAbstractButton*>(widget())->isDown();
    return state;
  }
  QStringList actionNames() const override {
    // Pressing comes first in the list, ahead of the actions the base class offers.
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    auto* button = static_cast<QAbstractButton*>(widget());
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
    } else if (button->isEnabled()) {
      // The button goes down now and comes up shortly after, so the click is emitted only after
      // this call has returned. A disabled button ignores the action.
      button->animateClick();
    }
  }
};

// The picture inside a border; the whole of it at the element's opacity.
class PictureButton final : public QAbstractButton, public ControlWidget {
 public:
  struct Look {
    QColor fill = Qt::transparent, border = Qt::transparent;
    int borderWidth = 0, cornerRadius = 0;
    qreal opacity = 1;
    friend bool operator==(const Look&, const Look&) = default;
  };

  PictureButton(std::function<void(bool)> pointer, QWidget* parent)
      : QAbstractButton(parent), pointer_(std::move(pointer)), picture_(new PictureWidget(this)) {
    // The picture covers everything inside the border, so mouse events have to pass through it to
    // reach the button.
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }

  PictureWidget& Picture() { return *picture_; }
  void SetLook(const Look& look) {
    // The comparison covers every field of Look, including one added later, so setting the same
    // look again costs no layout or repaint.
    if (look == look_) return;
    look_ = look;
    // The margins keep the picture clear of the border: a width of 3 moves it in by 3 pixels on
    // each side.
    const int inset = look_.borderWidth;
    layout()->setContentsMargins(inset, inset, inset, inset);
    // paintEvent fades only the fill and border; the picture is a child that paints itself, so it
    // needs an effect to fade with them.
    if (look_.opacity < 1) {
      auto* effect = qobject_cast<QGraphicsOpacityEffect*>(picture_->graphicsEffect());
      // An effect already installed is reused. A new one belongs to the picture once set.
      if (effect == nullptr) picture_->setGraphicsEffect(effect = new QGraphicsOpacityEffect);
      effect->setOpacity(look_.opacity);
    } else {
      // At full opacity the effect is dropped, and Qt deletes it, so the picture is painted
      // directly again.
      picture_->setGraphicsEffect(nullptr);
    }
    update();
  }

  // At least 44 by 44, more if a larger minimum is set. The vertical policy is Fixed, so this
  // height is the one the layout uses.
  QSize sizeHint() const override { return QSize(44, 44).expandedTo(minimumSize()); }
  QAccessibleInterface* MakeAccessible() override { return new AccessiblePictureButton(this); }
  std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const override {
    // The middle of the top border: at width 200 and border 4 this is (100, 2). A border that is
    // absent or fully transparent has no point to give.
    if (&property == &ui::ImageButton::BorderColor && look_.borderWidth >= 1 &&
        look_.border.alpha() > 0) {
      return QPoint(width() / 2, look_.borderWidth / 2);
    }
    return std::nullopt;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(look_.opacity);
    // A pen is centred on its path, so the path moves in by half the width: a border of 3 runs
    // along 1.5 and covers pixels 0 to 3 without being clipped.
    const qreal half = look_.borderWidth / 2.0;
    const QRectF edge = QRectF(rect()).adjusted(half, half, -half, -half);
    painter.setBrush(look_.fill);
    // Qt draws a pen of width 0 as a hairline, so no border needs NoPen.
    painter.setPen(look_.borderWidth > 0 ? QPen(look_.border, look_.borderWidth) : QPen(Qt::NoPen));
    painter.drawRoundedRect(edge, look_.cornerRadius, look_.cornerRadius);
    if (hasFocus()) PaintFocusRing(painter);
  }
  // Return and Enter activate it too, as Space does.
  void keyPressEvent(QKeyEvent* event) override {
    // Auto-repeat is left out so that holding the key down clicks once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
      event->accept();
      click();
      return;
    }
    QAbstractButton::keyPressEvent(event);
  }
  void enterEvent(QEnterEvent* event) override {
    pointer_(true);
    QAbstractButton::enterEvent(event);
  }
  void leaveEvent(QEvent* event) override {
    pointer_(false);
    QAbstractButton::leaveEvent(event);
  }

 private:
  // The theme gives no focus colour: black or white, whichever stands out from the page.
  void PaintFocusRing(QPainter& painter) const {
    // Without a solid backdrop the ring is black. A grey of 127 gives white, 128 gives black.
    const std::optional<QRgb> backdrop = SolidBackdrop(*this);
    const bool dark = backdrop && qGray(*backdrop) < 128;
    // The painter still carries the look's opacity; the ring must stay fully visible on a faded
    // button.
    painter.setOpacity(1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(dark ? Qt::white : Qt::black, 2));
    // Moved in by 1, half the pen's width, to keep the whole ring inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), look_.cornerRadius,
                            look_.cornerRadius);
  }

  // Called with true on entering and false on leaving, with no check for an empty function, so it
  // must be set.
  std::function<void(bool)> pointer_;
  PictureWidget* picture_;
  Look look_;
};

// The cast is unchecked: the element must be an ImageButton.
ui::ImageButton& AsImageButton(ui::Element& element) {
  return static_cast<ui::ImageButton&>(element);
}

void MapSource(ui::Element& element, QWidget& widget, ViewHost& host) {
  static_cast<PictureButton&>(widget).Picture().Show(
      AsImageButton(element).Get(ui::ImageButton::Source), host.GetBundle(), host.PictureFolder());
}

// Serves every property that shapes the look. It reads them all again, so the order in which they
// change does not matter.
void MapLook(ui::Element& element, QWidget& widget, ViewHost&) {
  const ui::ImageButton& button = AsImageButton(element);
  // The border width is capped at 10000 before it is turned into pixels.
  static_cast<PictureButton&>(widget).SetLook({
      .fill = ColorOf(button, ui::VisualElement::BackgroundColor),
      .border = ColorOf(button, ui::ImageButton::BorderColor),
      .borderWidth = Px(std::min(button.Get(ui::ImageButton::BorderWidth), 1e4)),
      .cornerRadius = button.Get(ui::ImageButton::CornerRadius),
      .opacity = OpacityOf(button),
  });
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::ImageButton::Source,             &MapSource},
    {&ui::ImageButton::BorderColor,        &MapLook},
    {&ui::ImageButton::BorderWidth,        &MapLook},
    {&ui::ImageButton::CornerRadius,       &MapLook},
    {&ui::VisualElement::Opacity,          &MapLook},
    {&ui::VisualElement::BackgroundColor,  &MapLook},
    {&ui::VisualElement::MinimumWidth,     &MapSize},
    {&ui::VisualElement::MinimumHeight,    &MapSize},
    {&ui::VisualElement::Height,           &MapSize},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::ImageButton::kType);

}  // namespace

QWidget* ImageButtonHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  auto* button = new PictureButton(PointerOverOf(AsImageButton(element), host), parent);
  ActAsButtonOf(*button, element, host, [](ui::Element& e) { AsImageButton(e).SendClicked(); });
  return button;
}

std::span<const PropertyMapping> ImageButtonHandler::Mappings() const {
  // The table is a constant with static storage, so the span stays valid after the return.
  return kMappings;
}

}  // namespace qh::host
