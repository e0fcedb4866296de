// Down to the narrowest window the program opens, nothing is cut: labels wrap (inside a word
// only when the word alone is wider than the line), the button's caption is elided, and the
// page scrolls vertically only; label heights follow their wrapped text whatever the font.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include "tests/platform/RunningApp.h"

namespace qh::host {
namespace {

using testing::RunningApp;

struct Narrow {
  const char* name;
  int width;
  bool dejaVu;  // the bundle's fonts replaced by DejaVu Sans
};

void PrintTo(const Narrow& n, std::ostream* out) {
  *out << n.name;
}

class NarrowWindowTest : public ::testing::TestWithParam<Narrow> {};

TEST_P(NarrowWindowTest, NothingIsCutAndThePageScrollsVerticallyOnly) {
  const Narrow& n = GetParam();
  QTemporaryDir dir;
  QtPlatform::Settings settings = RunningApp::Embedded(AppearanceChoice::Light);
  settings.options.width = n.width;
  settings.options.height = 400;
  if (n.dejaVu) {
    const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!QFile::exists(dejaVu)) GTEST_SKIP() << "DejaVu Sans is not installed";
    QDir().mkpath(dir.filePath("fonts"));
    QDir().mkpath(dir.filePath("images"));
    QFile::copy(dejaVu, dir.filePath("fonts/Lato-Regular.ttf"));
    QFile::copy(dejaVu, dir.filePath("fonts/Lato-Semibold.ttf"));
    QFile::copy(QStringLiteral(QUILLHARBOR_ASSETS "/images/lighthouse.svg"),
                dir.filePath("images/lighthouse.svg"));
    settings.bundle = Bundle::Directory(dir.path().toStdString());
  }
  RunningApp running(std::move(settings));
  ASSERT_EQ(running.launchStatus, 0);
  // A long caption, wider than a narrow page.
  running.Page().CounterButton().SetText("Pressed 2147483647 times");
  RunningApp::Settle();

  QWidget& top = *running.platform.TopWindow();
  EXPECT_EQ(top.size(), QSize(n.width, 400));
  auto& area = *qobject_cast<QScrollArea*>(&running.WidgetOf(*running.Page().GetContent()));
  EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
  const int visibleWidth = area.viewport()->width();

  for (ui::Element* element : {&running.Heading(), &running.Subheading()}) {
    auto& label = *qobject_cast<QLabel*>(&running.WidgetOf(*element));
    SCOPED_TRACE(label.text().toStdString());
    const QRect box(label.mapTo(area.viewport(), QPoint()), label.size());
    EXPECT_GE(box.left(), 0);
    EXPECT_LE(box.right(), visibleWidth - 1);
    EXPECT_GE(label.height(), label.heightForWidth(label.width()));  // every line shows
  }
  QPushButton& button = running.CounterWidget();
  const QRect buttonBox(button.mapTo(area.viewport(), QPoint()), button.size());
  EXPECT_LE(buttonBox.right(), visibleWidth - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, NarrowWindowTest,
    ::testing::Values(Narrow{"Phone390", 390, false}, Narrow{"Narrow250", 250, false},
                      Narrow{"Narrowest200", 200, false}, Narrow{"OtherFont390", 390, true},
                      Narrow{"OtherFont200", 200, true}),
    [](const ::testing::TestParamInfo<Narrow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qh::host
