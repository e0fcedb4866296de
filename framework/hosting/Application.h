#pragma once

#include <memory>

#include "framework/core/ThemedValue.h"
#include "framework/elements/Page.h"
#include "framework/resources/ResourceDictionary.h"

namespace ui {

// The application object: the root of the element tree, holder of the application-wide
// resources, the main page and the appearance everything is shown in.
class Application : public Element {
  UI_OBJECT(Application, Element)

 public:
  Application();
  ~Application() override;

  // The application constructed last, while it lives; null before and after.
  static Application* Current();

  const std::shared_ptr<ResourceDictionary>& Resources() const { return resources_; }
  void SetResources(std::shared_ptr<ResourceDictionary> resources);

  const std::shared_ptr<Page>& MainPage() const { return mainPage_; }
  void SetMainPage(std::shared_ptr<Page> page);

  Appearance GetAppearance() const { return CurrentAppearance(); }
  // Switches every value that follows the appearance, on every attached element.
  void SetAppearance(Appearance appearance);

  const ResourceDictionary* OwnResources() const override { return resources_.get(); }
  std::size_t ChildCount() const override { return mainPage_ ? 1 : 0; }
  Element* ChildAt(std::size_t) const override { return mainPage_.get(); }

 private:
  std::shared_ptr<ResourceDictionary> resources_;
  std::shared_ptr<Page> mainPage_;
};

}  // namespace ui
