#include <gtest/gtest.h>

#include <QApplication>

// Platform tests run on Qt's offscreen platform, inside one QApplication.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
