/*
 * Builds a window as a column: a bar of fixed height with a centred title, and under it the
 * current page's widget. Create names the bar and the title, and the mapping functions look them
 * up by those names to set colours and texts, so they need a window that Create has made. MapTitle
 * goes further and names the page's widget, which it reaches through the host.
 */
#include "platform/qt/views/handlers/ShellHandler.h"

#include <QLabel>
#include <QVBoxLayout>

#include "framework/elements/Accessibility.h"
#include "framework/elements/Shell.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"

namespace qh::host {
namespace {

constexpr int kBarHeight = 48;
constexpr int kTitlePixelSize = 18;
// The mappings use what findChild returns for these names straight away, so Create must give them
// to the bar and the title.
const QString kBarName = QStringLiteral("navigationBar");
const QString kTitleName = QStringLiteral("navigationTitle");

ui::Shell& AsShell(ui::Element& element) {
  return static_cast<ui::Shell&>(element);
}

void MapBarBackground(ui::Element& element, QWidget& window, ViewHost&) {
  auto* bar = window.findChild<QWidget*>(kBarName);
  // Starting from the bar's present palette keeps its other colours as they are.
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Window, ColorOf(element, ui::Shell::ChromeBackgroundColor));
  bar->setPalette(palette);
}

void MapTitleColor(ui::Element& element, QWidget& window, ViewHost&) {
  auto* title = window.findChild<QLabel*>(kTitleName);
  QPalette palette = title->palette();
  palette.setColor(QPalette::WindowText, ColorOf(element, ui::Shell::TitleColor, Qt::black));
  title->setPalette(palette);
}

// The bar shows the title of what it shows: the current content's, else the shell's. The
// window carries the shell's.
void MapTitle(ui::Element& element, QWidget& window, ViewHost& host) {
  ui::Shell& shell = AsShell(element);
  std::string text;
  if (auto content = shell.CurrentContent()) text = content->Get(ui::ShellContent::Title);
  // A content titled "Home" in a shell titled "Shop" puts "Home" in the bar and "Shop" on the
  // window. With no content, or one without a title, both read "Shop".
  if (text.empty()) text = shell.Get(ui::Shell::Title);
  auto* title = window.findChild<QLabel*>(kTitleName);
  title->setText(ToQString(text));
  title->setAccessibleName(title->text());
  window.setWindowTitle(ToQString(shell.Get(ui::Shell::Title)));
  window.setAccessibleName(window.windowTitle());
  // The title the bar shows is the shown page's: the page is named by it, unless it has a
  // title of its own.
  if (auto page = shell.ShowCurrentPage(); page && page->Get(ui::Page::Title).empty()) {
    // A page that has no widget is passed over.
    if (QWidget* pageWidget = host.WidgetFor(*page)) pageWidget->setAccessibleName(title->text());
  }
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Shell::ChromeBackgroundColor,  &MapBarBackground},
    {&ui::Shell::TitleColor,             &MapTitleColor},
    {&ui::Shell::Title,                  &MapTitle},
    {&ui::Accessibility::Description,    &MapAccessibleTexts},
    {&ui::Accessibility::Hint,           &MapAccessibleTexts},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Shell::kType);

}  // namespace

QWidget* ShellHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  auto* window = new QWidget(parent);
  window->setObjectName(QStringLiteral("shell"));
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* bar = new QWidget(window);
  bar->setObjectName(kBarName);
  bar->setFixedHeight(kBarHeight);
  // A plain child widget leaves its background unpainted; with this it fills itself with its
  // palette's Window colour, the one MapBarBackground sets.
  bar->setAutoFillBackground(true);
  auto* barLayout = new QVBoxLayout(bar);
  barLayout->setContentsMargins(16, 0, 16, 0);
  auto* title = new QLabel(bar);
  title->setObjectName(kTitleName);
  title->setAlignment(Qt::AlignCenter);
  QFont font = host.Fonts().DefaultFont(kTitlePixelSize);
  font.setWeight(QFont::DemiBold);
  title->setFont(font);
  barLayout->addWidget(title);
  layout->addWidget(bar);

  if (auto page = AsShell(element).ShowCurrentPage()) {
    // The stretch of 1 gives the page the height the fixed bar leaves: 552 in a window 600 high.
    // Without a current page the window holds just the bar.
    layout->addWidget(host.CreateView(*page, window), 1);
  }
  return window;
}

std::span<const PropertyMapping> ShellHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
