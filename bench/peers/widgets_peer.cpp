// The welcome page written directly against Qt Widgets, with the same look as quillharbor's
// light appearance: the floor for what this toolkit can do. Runs until closed, or with
// --quit-after-first-frame exits once the page has been painted.
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>

#include "PeerSupport.h"

namespace {

// Takes its width from the layout. The drawing is scaled to fit and centred: one of 200 by 100 in
// a 330 by 185 widget becomes 330 by 165, starting 10 pixels down.
class Picture final : public QWidget {
 public:
  explicit Picture(QWidget* parent) : QWidget(parent), svg_(QStringLiteral(":/lighthouse.svg")) {
    setFixedHeight(185);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF target(QPointF(), QSizeF(svg_.defaultSize()).scaled(size(), Qt::KeepAspectRatio));
    // Centred in floating point, since QRect::center() rounds to whole pixels.
    target.moveCenter(QRectF(rect()).center());
    svg_.render(&painter, target);
  }

 private:
  QSvgRenderer svg_;
};

// Watches the whole application, because paint events go to the widget being painted, which may be
// any child of the window. It stops watching at the first match, so one frame is reported. The
// window owns it.
class FirstPaint final : public QObject {
 public:
  FirstPaint(QWidget* window, bool quit) : QObject(window), window_(window), quit_(quit) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::Paint && w != nullptr && w->window() == window_) {
      qApp->removeEventFilter(this);
      // The filter sees the event before the widget has painted, so the report waits for the event
      // loop's next turn. With the window as context, the call is dropped if the window goes
      // first.
      QTimer::singleShot(0, window_, [q = quit_] {
        ReportFirstFrame();
        if (q) QCoreApplication::exit(0);
      });
    }
    // False lets the event go on to its widget; true would swallow the paint.
    return false;
  }

 private:
  QWidget* window_;
  bool quit_;
};

}  // namespace

int main(int argc, char** argv) {
  const bool quit = QuitAfterFirstFrame(argc, argv);
  // Must come before QApplication, which picks its platform when constructed.
  UseOffscreenWithoutDisplay();
  // Qt sees the program name alone, not this program's options. QApplication keeps a reference to
  // the count, so the variable must outlive it.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  const int regular = QFontDatabase::addApplicationFont(QStringLiteral(":/Lato-Regular.ttf"));
  QFontDatabase::addApplicationFont(QStringLiteral(":/Lato-Semibold.ttf"));
  // If the font did not load, the list is empty and value(0) gives an empty family rather than
  // reading out of range.
  const QString family = QFontDatabase::applicationFontFamilies(regular).value(0);
  const auto font = [&](int px) {
    QFont f(family);
    f.setPixelSize(px);
    return f;
  };

  QWidget window;
  window.setWindowTitle(QStringLiteral("Quillharbor"));
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* bar = new QLabel(QStringLiteral("Welcome"), &window);
  bar->setFixedHeight(48);
  bar->setAlignment(Qt::AlignCenter);
  QFont barFont = font(18);
  barFont.setWeight(QFont::DemiBold);
  bar->setFont(barFont);
  bar->setStyleSheet(QStringLiteral("background: #FFFFFF; color: #000000;"));
  column->addWidget(bar);

  auto* page = new QWidget(&window);
  // A plain child widget paints no background unless asked. The white comes from here, and the
  // scroll area, viewport and stack above it stay transparent.
  page->setAutoFillBackground(true);
  QPalette pal = page->palette();
  pal.setColor(QPalette::Window, Qt::white);
  page->setPalette(pal);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(page);
  scroll->setFrameShape(QFrame::NoFrame);
  // Lets the stack follow the viewport's width, which the headings need in order to wrap.
  scroll->setWidgetResizable(true);
  scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  scroll->viewport()->setAutoFillBackground(false);
  auto* stack = new QWidget(scroll);
  auto* layout = new QVBoxLayout(stack);
  layout->setContentsMargins(30, 0, 30, 0);
  layout->setSpacing(25);

  layout->addWidget(new Picture(stack));
  const auto addHeading = [&](const QString& text, int px) {
    auto* label = new QLabel(text, stack);
    label->setFont(font(px));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: #190649;"));
    layout->addWidget(label, 0, Qt::AlignHCenter);
  };
  addHeading(QStringLiteral("Welcome to Quillharbor"), 32);
  addHeading(QStringLiteral("A calm place to begin"), 24);
  auto* button = new QPushButton(QStringLiteral("Tap to count"), stack);
  button->setFont(font(14));
  button->setMinimumSize(44, 44);
  button->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: #512BD4; color: #FFFFFF; border: 0px solid #512BD4;"
      " border-radius: 8px; padding: 10px 14px 10px 14px; }"));
  int taps = 0;
  // Captures locals of main by reference; they last as long as the event loop that delivers the
  // clicks. The first click gives "Pressed 1 time", the second "Pressed 2 times".
  QObject::connect(button, &QPushButton::clicked, [&] {
    ++taps;
    button->setText(QStringLiteral("Pressed %1 %2").arg(taps).arg(taps == 1 ? "time" : "times"));
  });
  layout->addWidget(button);
  layout->addStretch(1);
  scroll->setWidget(stack);
  // Has to follow setWidget, which turns the fill on.
  stack->setAutoFillBackground(false);
  pageLayout->addWidget(scroll);
  // The page takes all height the fixed bar leaves: 844 - 48 = 796 at the initial size.
  column->addWidget(page, 1);

  window.resize(390, 844);
  // Installed before show, so that the first paint cannot be missed.
  new FirstPaint(&window, quit);
  window.show();
  return QApplication::exec();
}
