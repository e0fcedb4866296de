/*
 * Builds the shell's window: a navigation bar of fixed height with the current page below it.
 * Create names the bar and its title label, because Apply receives only the window and finds both
 * again by those names. Apply refreshes colours and titles but leaves the page widget in place.
 */
#include <QLabel>
#include <QVBoxLayout>

#include "framework/elements/Shell.h"
#include "platform/Theming.h"
#include "platform/ViewHost.h"
#include "platform/handlers/Handlers.h"

namespace qh::host {
namespace {
constexpr int kBarHeight = 48;
constexpr int kTitlePixelSize = 18;
}  // namespace

QWidget* ShellHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  auto& shell = static_cast<ui::Shell&>(element);
  auto* window = new QWidget(parent);
  window->setObjectName(QStringLiteral("shell"));
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* bar = new QWidget(window);
  // Apply looks the bar up by this exact name, so the two strings must change together; the same
  // goes for the title label.
  bar->setObjectName(QStringLiteral("navigationBar"));
  bar->setFixedHeight(kBarHeight);
  bar->setAutoFillBackground(true);
  auto* barLayout = new QVBoxLayout(bar);
  barLayout->setContentsMargins(16, 0, 16, 0);
  auto* title = new QLabel(bar);
  title->setObjectName(QStringLiteral("navigationTitle"));
  title->setAlignment(Qt::AlignCenter);
  barLayout->addWidget(title);
  layout->addWidget(bar);

  if (auto page = shell.ShowCurrentPage()) {
    // Stretch 1 gives the page the height the bar leaves: in a window 600 high, 48 go to the bar
    // and 552 to the page.
    layout->addWidget(host.CreateView(*page, window), 1);
  }
  return window;
}

void ShellHandler::Apply(ui::Element& element, QWidget& window, ViewHost& host) const {
  auto& shell = static_cast<ui::Shell&>(element);
  auto* bar = window.findChild<QWidget*>(QStringLiteral("navigationBar"));
  auto* title = window.findChild<QLabel*>(QStringLiteral("navigationTitle"));

  // Starting from the bar's current palette changes the Window role alone.
  QPalette barPalette = bar->palette();
  barPalette.setColor(QPalette::Window, ColorOf(shell, ui::Shell::ChromeBackgroundColor));
  bar->setPalette(barPalette);

  // The bar shows the title of what it shows: the current content's, else the shell's.
  std::string text;
  if (ui::ShellContent* content = shell.CurrentContent()) {
    text = content->Get<std::string>(ui::ShellContent::Title);
  }
  // An empty content title counts as none: with content "" and shell "Notes" the bar reads
  // "Notes".
  if (text.empty()) text = shell.Get<std::string>(ui::Shell::Title);
  title->setText(QString::fromStdString(text));
  title->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                           .arg(Css(ColorOf(shell, ui::Shell::TitleColor, Qt::black))));
  QFont font = host.Fonts().DefaultFont(kTitlePixelSize);
  font.setWeight(QFont::DemiBold);
  title->setFont(font);
  title->setAccessibleName(title->text());

  // The window keeps the shell's own title whatever content is current, so it can differ from the
  // bar's.
  window.setWindowTitle(QString::fromStdString(shell.Get<std::string>(ui::Shell::Title)));
  ApplyAccessibility(shell, window, window.windowTitle());
}

}  // namespace qh::host
