#include "platform/qt/handlers/ButtonHandler.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStaticText>
#include <array>

#include "framework/elements/Accessibility.h"
#include "framework/elements/Button.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ViewHost.h"
#include "platform/qt/handlers/CommonMappings.h"

namespace qh::host {
namespace {

// A push button drawn from the theme's values by a small paint of its own: a rounded fill, an
// optional border and the caption. A Qt style sheet would do the same at many times the cost
// of every press, release and caption change. It tells its element where the pointer is.
class ThemedButton final : public QPushButton {
 public:
  struct Look {
    QColor background, text;
    int borderWidth = 0;
    int cornerRadius = 0;
    QMargins padding;
    friend bool operator==(const Look&, const Look&) = default;
  };

  ThemedButton(ui::Button& element, ViewHost& host, QWidget* parent)
      : QPushButton(parent), pointer_(WhileAlive(element, [&element, &host](bool over) {
          host.Guard([&element, over] { element.SetPointerOver(over); });
        })) {}

  void SetLook(const Look& look) {
    if (look == look_) return;
    const bool resized = look.padding != look_.padding || look.borderWidth != look_.borderWidth;
    look_ = look;
    faces_ = {};
    if (resized) updateGeometry();
    update();
  }

  QSize sizeHint() const override {
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, text_());
    const int frame = 2 * look_.borderWidth;
    return QSize(text.width() + look_.padding.left() + look_.padding.right() + frame,
                 text.height() + look_.padding.top() + look_.padding.bottom() + frame)
        .expandedTo(minimumSize());
  }
  // The caption is elided rather than clipped when the page is narrower than it.
  QSize minimumSizeHint() const override {
    const QSize natural = sizeHint();
    return {std::min(natural.width(),
                     std::max(minimumWidth(), look_.padding.left() + look_.padding.right())),
            natural.height()};
  }

 protected:
  // Every press and release repaints at once, so what does not change between them is kept:
  // the faces as pixels (at rest and pressed), the caption shaped.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, Face(isDown()));
    if (hasFocus() && focusVisible_) PaintFocusRing(painter);
    if (caption_.text() != text() || captionFont_ != font()) {
      caption_.setText(text());
      caption_.prepare(QTransform(), font());
      captionFont_ = font();
    }
    const QSizeF size = caption_.size();
    const QRect inner = rect().marginsRemoved(look_.padding);
    painter.setFont(font());
    painter.setPen(look_.text);
    if (size.width() > inner.width()) {
      painter.drawText(inner, Qt::AlignCenter,
                       fontMetrics().elidedText(text(), Qt::ElideRight, inner.width()));
      return;
    }
    painter.drawStaticText(QPointF(inner.x() + (inner.width() - size.width()) / 2,
                                   inner.y() + (inner.height() - size.height()) / 2),
                           caption_);
  }
  void resizeEvent(QResizeEvent* event) override {
    faces_ = {};
    QPushButton::resizeEvent(event);
  }
  // A font change may come with new glyphs for the same font (the system's font
  // configuration arrived): the prepared caption holds the old ones.
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) caption_ = QStaticText();
    QPushButton::changeEvent(event);
  }
  // The ring shows when the keyboard brought the focus, not a click.
  void focusInEvent(QFocusEvent* event) override {
    focusVisible_ = event->reason() == Qt::TabFocusReason ||
                    event->reason() == Qt::BacktabFocusReason ||
                    event->reason() == Qt::ShortcutFocusReason;
    QPushButton::focusInEvent(event);
  }
  // Return and Enter activate the button too, as Space does.
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
      event->accept();
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
  // A press and a release show on the next paint, like every other change, rather than in
  // two paints of their own as QAbstractButton's handlers make.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !hitButton(event->position().toPoint())) {
      event->ignore();
      return;
    }
    tracking_ = true;
    setDown(true);
    event->accept();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!tracking_) {
      event->ignore();
      return;
    }
    setDown(hitButton(event->position().toPoint()));  // sliding off and back on
    event->accept();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !tracking_) {
      event->ignore();
      return;
    }
    tracking_ = false;
    const bool inside = isDown() && hitButton(event->position().toPoint());
    setDown(false);
    event->accept();
    if (inside) click();
  }
  void enterEvent(QEnterEvent* event) override {
    pointer_(true);
    QPushButton::enterEvent(event);
  }
  void leaveEvent(QEvent* event) override {
    pointer_(false);
    QPushButton::leaveEvent(event);
  }

 private:
  QString text_() const { return text(); }

  // The fill while pressed: darker, as a native button shows a press, in either appearance.
  QColor PressedFill() const { return look_.background.darker(125); }

  // The rounded fill and border at the widget's size and pixel ratio.
  const QPixmap& Face(bool pressed) {
    QPixmap& face = faces_[pressed ? 1 : 0];
    const qreal ratio = devicePixelRatioF();
    if (face.isNull() || face.devicePixelRatio() != ratio) {
      const QColor fill = pressed ? PressedFill() : look_.background;
      face = QPixmap(size() * ratio);
      face.setDevicePixelRatio(ratio);
      face.fill(Qt::transparent);
      QPainter painter(&face);
      painter.setRenderHint(QPainter::Antialiasing);
      const qreal half = 0.5 * look_.borderWidth;
      painter.setPen(look_.borderWidth > 0 ? QPen(fill, look_.borderWidth) : Qt::NoPen);
      painter.setBrush(fill);
      painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), look_.cornerRadius,
                              look_.cornerRadius);
    }
    return face;
  }

  // A ring inside the button's edge, in the caption's colour: the theme keeps that colour in
  // strong contrast with the fill around it, in both appearances, and the ring takes no room.
  void PaintFocusRing(QPainter& painter) const {
    constexpr qreal kInset = 3, kWidth = 2;  // on whole pixels: crisp, not blended
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look_.text, kWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = std::max<qreal>(0, look_.cornerRadius - kInset);
    painter.drawRoundedRect(QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset), radius,
                            radius);
    painter.restore();
  }

  std::function<void(bool)> pointer_;
  Look look_;
  std::array<QPixmap, 2> faces_;  // at rest, pressed
  QStaticText caption_;
  QFont captionFont_;
  bool tracking_ = false;      // a left press began on the button
  bool focusVisible_ = false;  // the focus came from the keyboard
};

ui::Button& AsButton(ui::Element& element) {
  return static_cast<ui::Button&>(element);
}

// The caption and the name assistive technology reads: all a tap changes.
// (The accessible name is the button's text: setting the text tells assistive technology of
// the new name, once.)
void MapCaption(ui::Element& element, QWidget& widget, ViewHost&) {
  static_cast<QPushButton&>(widget).setText(ToQString(AsButton(element).GetText()));
}

void MapLook(ui::Element& element, QWidget& widget, ViewHost&) {
  const ui::Button& source = AsButton(element);
  static_cast<ThemedButton&>(widget).SetLook({
      .background = ColorOf(source, ui::VisualElement::BackgroundColor),
      .text = ColorOf(source, ui::Button::TextColor, Qt::black),
      .borderWidth = std::max(0, Px(source.Get(ui::Button::BorderWidth))),
      .cornerRadius = std::max(0, static_cast<int>(source.Get(ui::Button::CornerRadius))),
      .padding = ToMargins(source.Get(ui::Button::Padding)),
  });
}

void MapFont(ui::Element& element, QWidget& widget, ViewHost& host) {
  const ui::Button& source = AsButton(element);
  widget.setFont(
      host.Fonts().Font(source.Get(ui::Button::FontFamily), source.Get(ui::Button::FontSize)));
}

void MapMinimumSize(ui::Element& element, QWidget& widget, ViewHost&) {
  widget.setMinimumSize(std::max(0, Px(element.Get(ui::VisualElement::MinimumWidth))),
                        std::max(0, Px(element.Get(ui::VisualElement::MinimumHeight))));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Button::Text,                    &MapCaption},
    {&ui::Button::TextColor,               &MapLook},
    {&ui::VisualElement::BackgroundColor,  &MapLook},
    {&ui::Button::BorderWidth,             &MapLook},
    {&ui::Button::CornerRadius,            &MapLook},
    {&ui::Button::Padding,                 &MapLook},
    {&ui::Button::FontFamily,              &MapFont},
    {&ui::Button::FontSize,                &MapFont},
    {&ui::VisualElement::MinimumWidth,     &MapMinimumSize},
    {&ui::VisualElement::MinimumHeight,    &MapMinimumSize},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on

}  // namespace

QWidget* ButtonHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  ui::Button& source = AsButton(element);
  auto* button = new ThemedButton(source, host, parent);
  button->setObjectName(ToQString(source.ElementId()));
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::StrongFocus);
  // Mouse, touch and keyboard activation all end in clicked().
  QObject::connect(button, &QPushButton::clicked, button,
                   WhileAlive(element, [&source, &host](bool /*checked*/) {
                     host.Guard([&source] { source.SendClicked(); });
                   }));
  return button;
}

std::span<const PropertyMapping> ButtonHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
