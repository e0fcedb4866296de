// The floor of start-up: an empty Qt Widgets window that paints once, reporting its first frame
// the way quillharbor and the other peers do. Nothing a page needs is loaded.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "PeerSupport.h"

namespace {

class EmptyWindow final : public QWidget {
 public:
  explicit EmptyWindow(bool quit) : quit_(quit) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (reported_) return;
    reported_ = true;
    QTimer::singleShot(0, this, [q = quit_] {
      ReportFirstFrame();
      if (q) QCoreApplication::exit(0);
    });
  }

 private:
  bool quit_;
  bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const bool quit = QuitAfterFirstFrame(argc, argv);
  UseOffscreenWithoutDisplay();
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  EmptyWindow window(quit);
  window.resize(390, 844);
  window.show();
  return QApplication::exec();
}
