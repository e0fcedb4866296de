#include <gtest/gtest.h>

#include <QApplication>

#include "app/AppIdentity.h"
#include "platform/qt/program/ProgramIdentity.h"

// Platform tests run on Qt's offscreen platform, inside one QApplication, as this app's program:
// the host's messages and files are named as the program's.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qh::host::SetProgramIdentity({.program = qh::identity::kProgram,
                                .title = qh::identity::kTitle,
                                .id = qh::identity::kId,
                                .version = qh::identity::kVersion,
                                .delegate = qh::identity::kDelegate});
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
