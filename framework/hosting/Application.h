#pragma once

#include <memory>

#include "framework/elements/Page.h"
#include "framework/resources/ResourceContext.h"
#include "framework/resources/ResourceDictionary.h"

namespace ui {

// The application object: the root of the element tree, holder of the application-wide
// resources, the main page and the appearance its tree is shown in. It is the resource
// context of its tree, so two applications in one process keep their own.
class Application : public Element, public ResourceContext {
  UI_OBJECT(Application, Element)

 public:
  Application();
  ~Application() override;

  // The application constructed last that still lives, or null.
  static Application* Current();

  const std::shared_ptr<ResourceDictionary>& Resources() const { return resources_; }
  void SetResources(std::shared_ptr<ResourceDictionary> resources);

  std::shared_ptr<Page> MainPage() const { return ChildAs<Page>(0); }
  void SetMainPage(std::shared_ptr<Page> page) { SetSoleChild(std::move(page)); }

  Appearance GetAppearance() const { return appearance_; }
  // Switches every value that follows the appearance, on every element of this application.
  void SetAppearance(Appearance appearance);

  // ResourceContext
  Appearance CurrentAppearance() const override { return appearance_; }
  const ResourceDictionary* RootResources() const override { return resources_.get(); }

  const ResourceDictionary* OwnResources() const override { return resources_.get(); }

 private:
  std::shared_ptr<ResourceDictionary> resources_;
  Appearance appearance_ = Appearance::Light;
};

}  // namespace ui
