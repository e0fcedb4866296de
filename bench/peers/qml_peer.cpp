// The welcome page as a Qt Quick (QML) program with the same look: what a Qt developer might
// write instead. With --quit-after-first-frame it exits once the first frame is on screen.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "PeerSupport.h"

int main(int argc, char** argv) {
  const bool quit = QuitAfterFirstFrame(argc, argv);
  UseOffscreenWithoutDisplay();
  // No GPU here: the software scene graph, as on the offscreen platform.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  QFontDatabase::addApplicationFont(QStringLiteral(":/Lato-Regular.ttf"));
  QFontDatabase::addApplicationFont(QStringLiteral(":/Lato-Semibold.ttf"));

  QQmlApplicationEngine engine;
  QObject::connect(
      &engine, &QQmlApplicationEngine::objectCreated, &app, [quit](QObject* object, const QUrl&) {
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (window == nullptr) QCoreApplication::exit(1);
        if (window == nullptr) return;
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection =
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [quit, connection] {
              QObject::disconnect(*connection);
              ReportFirstFrame();
              if (quit) QCoreApplication::exit(0);
            });
      });
  engine.load(QUrl(QStringLiteral("qrc:/WelcomePage.qml")));
  return QGuiApplication::exec();
}
