// A text (100,000 words, or as many as the argument says) translated
// through the main window with a 500,000-line dictionary, from the click to
// the statistics. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/window_bench [WORDS]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "bench_data.h"
#include "text/cp1252.h"
#include "ui/main_window/main_window.h"

namespace {

// Answers every question with Yes at once, so that no message box waits for a click during the
// run.
class AnswerYes : public parlavo::MessageBoxes {
 public:
  parlavo::MessageAnswer Show(QWidget*, const QString&, const QString&, parlavo::MessageKind) override {
    return parlavo::MessageAnswer::Yes;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::size_t words = argc > 1 ? std::stoul(argv[1]) : 100000;
  const parlavo::bench::BenchData data = parlavo::bench::MakeBenchData(500000, words);
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  QFile index(QStringLiteral("index"));
  if (!index.open(QIODevice::WriteOnly)) return 1;
  index.write(data.dictionary.data(), static_cast<qint64>(data.dictionary.size()));
  index.close();

  AnswerYes yes;
  parlavo::Platform platform = parlavo::SystemPlatform();
  platform.messages = &yes;
  parlavo::MainWindow form(platform);
  QElapsedTimer load;
  load.start();
  if (!form.Load()) return 1;
  std::printf("window load with the dictionary: %.3f s\n", load.elapsed() / 1000.0);
  form.show();
  const std::u32string text = parlavo::cp1252::Decode(data.text);
  form.findChild<QPlainTextEdit*>(QStringLiteral("sptext"))
      ->setPlainText(QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())));

  QElapsedTimer run;
  run.start();
  const std::clock_t cpu = std::clock();
  QEventLoop until_finished;
  QObject::connect(&form, &parlavo::MainWindow::translationFinished, &until_finished, &QEventLoop::quit);
  form.Translate();
  if (form.translating()) until_finished.exec();
  const double seconds = run.elapsed() / 1000.0;
  std::printf(
      "%zu words through the window, click to statistics: %.3f s, %.3f s of CPU (target for 1,000,000: 1.5 s)\n", words,
      seconds, double(std::clock() - cpu) / CLOCKS_PER_SEC);
  // What the large-text question takes the window's rate to be is set from this.
  std::printf("%zu characters, %.1f million a second\n", text.size(), double(text.size()) / seconds / 1e6);

  // Scrolling the translation with its marks: the marks in view are drawn
  // again at every step, and painted.
  auto* translation = form.findChild<QPlainTextEdit*>(QStringLiteral("entext"));
  QScrollBar* bar = translation->verticalScrollBar();
  double longest = 0, total = 0;
  constexpr int kSteps = 200;
  for (int step = 0; step < kSteps; ++step) {
    QElapsedTimer one;
    one.start();
    bar->setValue(static_cast<int>(static_cast<long long>(bar->maximum()) * ((step * 37) % kSteps) / kSteps));
    translation->viewport()->repaint();
    const double ms = one.nsecsElapsed() / 1e6;
    longest = std::max(longest, ms);
    total += ms;
  }
  std::printf(
      "scrolling the translation (%lld marks drawn in view): %.2f ms a step, at most %.2f ms (a frame: 16.7 ms)\n",
      static_cast<long long>(translation->extraSelections().size()), total / kSteps, longest);
  return 0;
}
