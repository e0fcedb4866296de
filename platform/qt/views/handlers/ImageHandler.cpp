#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

#include "framework/core/Errors.h"
#include "framework/elements/Accessibility.h"
#include "framework/elements/Image.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/pictures/PictureRaster.h"
#include "platform/qt/views/Accessibility.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"
#include "platform/qt/views/handlers/ImageHandler.h"

namespace qh::host {
namespace {

// Paints a bundled picture (SVG, or any raster format Qt reads) fitted into its rectangle.
class PictureWidget final : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent) : QWidget(parent) {}

  // Throws ui::ResourceError when the file is missing or not a picture.
  void Load(const Bundle& bundle, const std::string& file) {
    if (file == file_) return;
    const QByteArray bytes = bundle.Read(QStringLiteral("images"), QString::fromStdString(file));
    auto svg = std::make_unique<QSvgRenderer>(bytes);
    QImage raster;
    if (!svg->isValid()) {
      svg.reset();
      if (!raster.loadFromData(bytes)) {
        throw ui::ResourceError("the bundle's image file '" + file + "' is not a picture");
      }
    }
    svg_ = std::move(svg);
    raster_ = std::move(raster);
    rendered_.Forget();
    file_ = file;
    update();
  }
  // No picture: nothing is painted.
  void Clear() {
    svg_.reset();
    raster_ = QImage();
    rendered_.Forget();
    file_.clear();
    update();
  }
  void SetFit(ui::FitMode fit) {
    fit_ = fit;
    update();
  }
  bool HasPicture() const { return svg_ != nullptr || !raster_.isNull(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!HasPicture()) return;
    const QSizeF natural = svg_ ? QSizeF(svg_->defaultSize()) : QSizeF(raster_.size());
    QRectF target = rect();
    if (fit_ == ui::FitMode::Contain || fit_ == ui::FitMode::Cover) {
      QSizeF size = natural.scaled(target.size(), fit_ == ui::FitMode::Contain
                                                      ? Qt::KeepAspectRatio
                                                      : Qt::KeepAspectRatioByExpanding);
      target = QRectF(QPointF(), size);
    } else if (fit_ == ui::FitMode::Center) {
      target = QRectF(QPointF(), natural);
    }
    target.moveCenter(QRectF(rect()).center());
    QPainter painter(this);
    if (svg_ && PaintKept(painter, target)) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    if (svg_) {
      svg_->render(&painter, target);
    } else {
      painter.drawImage(target, raster_);
    }
  }

 private:
  // Paints the vector picture as kept pixels, rendered again only when its size, place, ratio
  // or backdrop changed; false when the backdrop is not one solid colour.
  bool PaintKept(QPainter& painter, const QRectF& target) {
    const std::optional<QRgb> backdrop = SolidBackdrop(*this);
    if (!backdrop) return false;
    const std::optional<PictureFrame> frame = PictureFrame::Of(painter, target, rect());
    if (!frame) return false;
    const QImage& pixels = rendered_.For(*svg_, *frame, *backdrop);
    if (pixels.isNull()) return false;
    PictureRaster::Draw(painter, *frame, pixels);
    return true;
  }

  std::string file_;
  std::unique_ptr<QSvgRenderer> svg_;
  QImage raster_;
  PictureRaster rendered_;
  ui::FitMode fit_ = ui::FitMode::Contain;
};

ui::Image& AsImage(ui::Element& element) {
  return static_cast<ui::Image&>(element);
}

void MapSource(ui::Element& element, QWidget& widget, ViewHost& host) {
  auto& picture = static_cast<PictureWidget&>(widget);
  if (auto source = AsImage(element).Get(ui::Image::Source)) {
    picture.Load(host.GetBundle(), source->File());
  } else {
    picture.Clear();
  }
}

void MapFit(ui::Element& element, QWidget& widget, ViewHost&) {
  static_cast<PictureWidget&>(widget).SetFit(AsImage(element).Get(ui::Image::Fit));
}

void MapHeight(ui::Element& element, QWidget& widget, ViewHost&) {
  const double height = element.Get(ui::VisualElement::Height);
  if (height >= 0) {
    widget.setFixedHeight(Px(height));
  } else {
    widget.setMinimumHeight(0);
    widget.setMaximumHeight(QWIDGETSIZE_MAX);
  }
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Image::Source,                &MapSource},
    {&ui::Image::Fit,                   &MapFit},
    {&ui::VisualElement::Height,        &MapHeight},
    {&ui::Accessibility::Description,   &MapAccessibleTexts},
    {&ui::Accessibility::Hint,          &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,    &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Image::kType);

}  // namespace

QWidget* ImageHandler::Create(ui::Element&, ViewHost&, QWidget* parent) const {
  auto* widget = new PictureWidget(parent);
  widget->setObjectName(QStringLiteral("picture"));
  widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return widget;
}

std::span<const PropertyMapping> ImageHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
