#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "framework/hosting/HostTree.h"
#include "platform/qt/fonts/FontRegistry.h"
#include "platform/qt/program/Bundle.h"
#include "platform/qt/program/CacheFolder.h"
#include "platform/qt/views/HandlerTable.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// The widgets that show an element tree, kept in step with it by the framework's host
// algorithm; Qt supplies only the widgets.
class ViewHost final : public ui::HostTree<QPointer<QWidget>, ViewHandler> {
 public:
  ViewHost(const Bundle& bundle, const FontRegistry& fonts, ViewHandlerTable handlers,
           FailureHandler onFailure);

  // Makes the widget of `element` and of its children, and follows them. Throws
  // std::logic_error when no handler in the table shows the element's type.
  QWidget* CreateView(ui::Element& element, QWidget* parent) { return Show(element, parent); }
  QWidget* WidgetFor(const ui::Element& element) const { return NodeFor(element); }

  const Bundle& GetBundle() const { return bundle_; }
  const FontRegistry& Fonts() const { return fonts_; }
  // Where pictures' first renderings are kept between runs (KeptPicture); none by default.
  void KeepPicturesIn(std::shared_ptr<const CacheFolder> folder) { pictures_ = std::move(folder); }
  const std::shared_ptr<const CacheFolder>& PictureFolder() const { return pictures_; }

 protected:
  QPointer<QWidget> Make(const ViewHandler& handler, ui::Element& element,
                         const QPointer<QWidget>& parent) override;
  void Inserted(QPointer<QWidget>& childWidget) override;

 private:
  const Bundle& bundle_;
  const FontRegistry& fonts_;
  std::shared_ptr<const CacheFolder> pictures_;
};

// The widgets of a column never overlap, so Qt's search, at every repaint, for opaque siblings
// above the widget it repaints (a walk through every sibling of a long column) finds nothing
// and costs time that grows with the page. Turns the search off unless the environment already
// says; call before the first paint, while the process has one thread (it sets a variable).
void SkipOpaqueSiblingSearch();

}  // namespace qh::host
