// The dictionary update against the file as others leave it: a second
// Parlavo saving at the same time, an editor's lines, Linux line ends, UTF-8,
// a shared file's owner and group.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <memory>

#include "engine/translation_run.h"
#include "main_window_fixture.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/main_window/main_window.h"
#include "working_directory.h"

namespace parlavo {

class DictionaryUpdateTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  // Types a pair into Improve Dictionary and presses Save and Exit.
  void SavePair(const QString& english, const QString& spanish) {
    form_->dictionaryEditor()->Show();
    DictionaryEditorWindow* dialog = form_->dictionaryEditor()->window();
    dialog->englishBox->setText(english);
    dialog->spanishBox->setText(spanish);
    form_->dictionaryEditor()->SaveAndExit();
  }
  QString Translate(const QString& word) {
    TranslationRun run;
    run.Start(word.toStdU32String(), Direction::SpanishToEnglish);
    run.TranslateAll(form_->dictionary());
    return QString::fromStdU32String(run.Output()).trimmed();
  }

 private slots:
  void cleanup() { CloseMainWindow(); }

  void linesAnEditorAddedMeanwhileAreKept() {
    QVERIFY(OpenMainWindow("dog:perro\r\n"));
    QFile index(Path("index"));
    QVERIFY(index.open(QIODevice::Append));
    index.write("cat:gato\r\n");
    index.close();
    SavePair(QStringLiteral("sun"), QStringLiteral("sol"));
    QCOMPARE(test::ReadFile(Path("index")), QByteArray("sun:sol\r\ndog:perro\r\ncat:gato\r\n"));
    QCOMPARE(Translate(QStringLiteral("gato")), QStringLiteral("cat"));  // reloaded from what was written
    QCOMPARE(fake_.messages.shown.back().prompt, QStringLiteral("Update complete!"));
  }

  void twoProgramsSavingAtOnceKeepEachOthersPairs() {
    QVERIFY(OpenMainWindow("dog:perro\r\n"));
    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/add_pair_child");
    std::vector<std::unique_ptr<QProcess>> others;
    for (int i = 0; i < 6; ++i) {
      others.push_back(std::make_unique<QProcess>());
      others.back()->start(child, {Path("index"), QStringLiteral("w%1:p%1").arg(i)});
    }
    SavePair(QStringLiteral("sun"), QStringLiteral("sol"));
    for (auto& other : others) {
      QVERIFY(other->waitForFinished(30000));
      QCOMPARE(other->exitCode(), 0);
    }
    const QByteArray after = test::ReadFile(Path("index"));
    for (const char* line :
         {"sun:sol\r\n", "dog:perro\r\n", "w0:p0\r\n", "w1:p1\r\n", "w2:p2\r\n", "w3:p3\r\n", "w4:p4\r\n", "w5:p5\r\n"})
      QVERIFY2(after.contains(line), line);
    QCOMPARE(after.count("\r\n"), 8);
    QVERIFY(!QFile::exists(Path("index.lock")));
  }

  void aLinuxEditorsFileWorksAndStaysItsEncoding_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("LF line ends") << QByteArray("dog:perro\ncat:gato\n")
                                  << QByteArray("tree:\xE1rbol\r\ndog:perro\r\ncat:gato\r\n");
    QTest::newRow("UTF-8") << QByteArray("year:a\xC3\xB1o\ncat:gato\n")
                           << QByteArray("tree:\xC3\xA1rbol\r\nyear:a\xC3\xB1o\r\ncat:gato\r\n");
  }
  void aLinuxEditorsFileWorksAndStaysItsEncoding() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QVERIFY(OpenMainWindow(before));
    QCOMPARE(Translate(QStringLiteral("gato")), QStringLiteral("cat"));
    SavePair(QStringLiteral("tree"), QString::fromUtf8("árbol"));
    QCOMPARE(test::ReadFile(Path("index")), after);
    QCOMPARE(Translate(QString::fromUtf8("árbol")), QStringLiteral("tree"));
  }

  void aSharedFileKeepsItsOwnerGroupAndMode() {
    if (geteuid() != 0) QSKIP("only root may give a file to another owner");
    QVERIFY(OpenMainWindow("dog:perro\r\n"));
    const QByteArray path = QFile::encodeName(Path("index"));
    QCOMPARE(::chown(path.constData(), 4321, 8765), 0);
    QCOMPARE(::chmod(path.constData(), 0664), 0);
    SavePair(QStringLiteral("sun"), QStringLiteral("sol"));
    struct stat after {};
    QCOMPARE(::stat(path.constData(), &after), 0);
    QCOMPARE(after.st_uid, uid_t(4321));
    QCOMPARE(after.st_gid, gid_t(8765));
    QCOMPARE(after.st_mode & 07777, mode_t(0664));
    QCOMPARE(test::ReadFile(Path("index")), QByteArray("sun:sol\r\ndog:perro\r\n"));
  }
};

}  // namespace parlavo

QTEST_MAIN(parlavo::DictionaryUpdateTest)
#include "dictionary_update_test.moc"
