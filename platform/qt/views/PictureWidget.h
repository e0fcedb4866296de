#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/Errors.h"
#include "framework/elements/Image.h"
#include "platform/qt/pictures/KeptPicture.h"
#include "platform/qt/pictures/PictureRaster.h"
#include "platform/qt/program/Bundle.h"
#include "platform/qt/program/CacheFolder.h"

namespace qh::host {

// Paints a bundled picture (SVG, or any raster format Qt reads) fitted into its rectangle.
class PictureWidget final : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent) : QWidget(parent) {}

  // Throws ui::ResourceError when the file is missing or not a picture. With a folder to keep
  // pictures in, a picture whose first rendering is kept there is not parsed until it is drawn
  // otherwise than kept (it was a picture when it was kept: the same fingerprint).
  void Load(const Bundle& bundle, const std::string& file,
            std::shared_ptr<const CacheFolder> folder) {
    if (file == file_) return;
    const QString name = QString::fromStdString(file);
    QByteArray identity;
    QByteArray bytes = bundle.Read(QStringLiteral("images"), name, &identity);
    std::optional<KeptPicture> kept;
    if (folder) kept = KeptPicture::Read(*folder, name, identity);
    if (!kept) Parse(bytes, file);
    // Only after the parse, which may throw: the widget shows its last picture or this one.
    kept_ = std::move(kept);
    unparsed_ = kept_ ? std::move(bytes) : QByteArray();
    if (kept_) {
      svg_.reset();
      raster_ = QImage();
    }
    folder_ = std::move(folder);
    identity_ = std::move(identity);
    keepNext_ = folder_ != nullptr;
    rendered_.Forget();
    file_ = file;
    update();
  }
  // The picture `source` names, none when null; throws as Load does.
  void Show(const std::shared_ptr<ui::ImageSource>& source, const Bundle& bundle,
            std::shared_ptr<const CacheFolder> folder) {
    if (source) {
      Load(bundle, source->File(), std::move(folder));
    } else {
      Clear();
    }
  }
  // No picture: nothing is painted.
  void Clear() {
    svg_.reset();
    raster_ = QImage();
    kept_.reset();
    unparsed_.clear();
    keepNext_ = false;
    rendered_.Forget();
    file_.clear();
    update();
  }
  void SetFit(ui::FitMode fit) {
    fit_ = fit;
    update();
  }
  bool HasPicture() const { return svg_ != nullptr || !raster_.isNull() || kept_.has_value(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!HasPicture()) return;
    if (kept_) {
      QPainter painter(this);
      if (PaintAsKept(painter)) return;
      kept_.reset();  // drawn otherwise from now on
      try {
        Parse(std::exchange(unparsed_, QByteArray()), file_);
      } catch (const ui::ResourceError&) {
        return;  // not a picture after all: nothing is drawn
      }
    }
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
    // Only the first frame's rendering is kept: a scrolled page renders at every step.
    if (std::exchange(keepNext_, false)) {
      KeptPicture::WriteLater(
          folder_, QString::fromStdString(file_), identity_,
          {KeptPicture::Situation(size(), int(fit_), *frame, *backdrop), frame->target, pixels});
    }
    return true;
  }

  // Draws the kept rendering where it was drawn from: the same size, fit, ratio, place on the
  // device and backdrop. False when anything of that differs.
  bool PaintAsKept(QPainter& painter) {
    const std::optional<QRgb> backdrop = SolidBackdrop(*this);
    if (!backdrop) return false;
    const std::optional<PictureFrame> frame = PictureFrame::Of(painter, kept_->target, rect());
    if (!frame || frame->DevicePixels().size() != kept_->pixels.size() ||
        KeptPicture::Situation(size(), int(fit_), *frame, *backdrop) != kept_->situation) {
      return false;
    }
    PictureRaster::Draw(painter, *frame, kept_->pixels);
    keepNext_ = false;  // kept already
    return true;
  }

  void Parse(const QByteArray& bytes, const std::string& file) {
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
  }

  std::string file_;
  std::optional<KeptPicture> kept_;  // drawn until the picture is drawn otherwise
  QByteArray unparsed_;              // the file's bytes, while the kept rendering stands for it
  std::shared_ptr<const CacheFolder> folder_;
  QByteArray identity_;
  bool keepNext_ = false;
  std::unique_ptr<QSvgRenderer> svg_;
  QImage raster_;
  PictureRaster rendered_;
  ui::FitMode fit_ = ui::FitMode::Contain;
};

}  // namespace qh::host
