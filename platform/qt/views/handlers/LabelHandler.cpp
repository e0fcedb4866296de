#include "platform/qt/views/handlers/LabelHandler.h"

#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <memory>

#include "framework/elements/Accessibility.h"
#include "framework/elements/Label.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/ControlWidget.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"

namespace qh::host {
namespace {

// Read-only text drawn from the theme's values, wrapped to the width it is given: at word
// boundaries, and inside a word only when the word alone is wider than the line. Its height
// follows the wrapped text, whatever the font. It stays a QLabel for assistive technology.
class ThemedLabel final : public QLabel, public ControlWidget {
 public:
  explicit ThemedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }

  void SetColours(const QColor& text, const QColor& background) {
    if (text == text_ && background == background_) return;
    text_ = text;
    background_ = background;
    update();
  }
  void SetTextAlignment(Qt::Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    update();
  }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return Lines(width).height; }
  QSize sizeHint() const override {
    const int natural = fontMetrics().horizontalAdvance(text()) + 1;
    return {natural, heightForWidth(natural)};
  }
  // As narrow as one character: the text wraps to whatever width the page has.
  QSize minimumSizeHint() const override {
    return {fontMetrics().maxWidth(), fontMetrics().height()};
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) laidOut_ = {};
    QLabel::changeEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (background_.alpha() > 0) painter.fillRect(rect(), background_);
    PaintText(painter, text_);
  }

 public:
  // A label is read as Qt reads its labels (or as a heading, by its level).
  QAccessibleInterface* MakeAccessible() override { return nullptr; }
  std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const override {
    if (&property == &ui::VisualElement::BackgroundColor && background_.alpha() > 0) {
      return QPoint(0, 0);
    }
    if (&property != &ui::Label::TextColor) return std::nullopt;
    QImage mask(size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    {
      QPainter painter(&mask);
      PaintText(painter, Qt::white);
    }
    return NearestFullInk(mask);
  }

 private:
  void PaintText(QPainter& painter, const QColor& ink) const {
    const Wrapped& lines = Lines(width());
    painter.setPen(ink);
    // The block of lines sits in the middle of the height the layout gave.
    const qreal top = (height() - lines.height) / 2.0;
    for (int i = 0; i < lines.layout->lineCount(); ++i) {
      const QTextLine line = lines.layout->lineAt(i);
      qreal x = 0;
      if (alignment_ & Qt::AlignHCenter) x = (width() - line.naturalTextWidth()) / 2;
      if (alignment_ & Qt::AlignRight) x = width() - line.naturalTextWidth();
      line.draw(&painter, QPointF(x - line.x(), top));
    }
  }

 private:
  struct Wrapped {
    int width = -1;
    QString text;
    std::shared_ptr<QTextLayout> layout;
    int height = 0;
  };

  // The text laid out at `width`. A layout pass asks for several widths in turn (the natural
  // one, the column's, the window's, each again), so the last few are kept; each costs a
  // shaping of the text.
  const Wrapped& Lines(int width) const {
    width = std::max(width, 1);
    for (const Wrapped& kept : laidOut_) {
      if (kept.width == width && kept.layout && kept.text == text()) return kept;
    }
    auto layout = std::make_shared<QTextLayout>(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    const QFontMetricsF metrics(font());
    qreal y = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, y));
      y += metrics.lineSpacing();
    }
    layout->endLayout();
    Wrapped& slot = laidOut_[next_];
    next_ = (next_ + 1) % laidOut_.size();
    slot = {width, text(), std::move(layout), static_cast<int>(std::ceil(y))};
    return slot;
  }

  QColor text_ = Qt::black;
  QColor background_ = Qt::transparent;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  mutable std::array<Wrapped, 8> laidOut_;
  mutable std::size_t next_ = 0;  // the slot the next new width takes
};

ui::Label& AsLabel(ui::Element& element) {
  return static_cast<ui::Label&>(element);
}

void MapText(ui::Element& element, QWidget& widget, ViewHost&) {
  auto& label = static_cast<ThemedLabel&>(widget);
  label.setText(ToQString(AsLabel(element).Get(ui::Label::Text)));
  label.setAccessibleName(label.text());
  label.updateGeometry();
}

void MapAlignment(ui::Element& element, QWidget& widget, ViewHost&) {
  const Qt::Alignment alignment = ToAlignment(AsLabel(element).Get(ui::Label::TextAlignment));
  static_cast<ThemedLabel&>(widget).SetTextAlignment(alignment);
  static_cast<ThemedLabel&>(widget).setAlignment(alignment | Qt::AlignVCenter);
}

void MapColours(ui::Element& element, QWidget& widget, ViewHost&) {
  const ui::Label& source = AsLabel(element);
  static_cast<ThemedLabel&>(widget).SetColours(ColorOf(source, ui::Label::TextColor, Qt::black),
                                               ColorOf(source, ui::VisualElement::BackgroundColor));
}

void MapFont(ui::Element& element, QWidget& widget, ViewHost& host) {
  const ui::Label& source = AsLabel(element);
  widget.setFont(
      host.Fonts().Font(source.Get(ui::Label::FontFamily), source.Get(ui::Label::FontSize)));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Label::Text,                     &MapText},
    {&ui::Label::TextAlignment,            &MapAlignment},
    {&ui::Label::TextColor,                &MapColours},
    {&ui::VisualElement::BackgroundColor,  &MapColours},
    {&ui::Label::FontFamily,               &MapFont},
    {&ui::Label::FontSize,                 &MapFont},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Label::kType);

}  // namespace

QWidget* LabelHandler::Create(ui::Element&, ViewHost&, QWidget* parent) const {
  return new ThemedLabel(parent);
}

std::span<const PropertyMapping> LabelHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
