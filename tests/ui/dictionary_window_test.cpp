#include "ui/dictionary_window/dictionary_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include "main_window_fixture.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/index_file_update.h"
#include "working_directory.h"

namespace parlavo {

class DictionaryWindowTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  DictionaryWindow* Open() {
    form_->findChild<QAction*>(QStringLiteral("dictionaryWindow"))->trigger();
    return form_->dictionaryWindow();
  }
  // The table's rows as "number english spanish".
  static QStringList Rows(const DictionaryWindow* window) {
    QStringList rows;
    const QAbstractItemModel* model = window->linesView->model();
    for (int row = 0; row < model->rowCount(); ++row)
      rows << QStringLiteral("%1 %2 %3")
                  .arg(model->index(row, 0).data().toString(), model->index(row, 1).data().toString(),
                       model->index(row, 2).data().toString());
    return rows;
  }
  QByteArray IndexFile() const { return test::ReadFile(Path("index")); }
  void Select(DictionaryWindow* window, int row) {
    window->linesView->setCurrentIndex(window->linesView->model()->index(row, 0));
  }

 private slots:
  void init() { QVERIFY(OpenMainWindow("house:casa\r\nhome:casa\r\nnation:nacional\r\ntree:\xE1rbol\r\n")); }
  void cleanup() { CloseMainWindow(); }

  // Either column, without regard to case or accents; the lines a word
  // takes come first, with why.
  void searchFindsEitherColumnAndSaysWhichLineWins() {
    DictionaryWindow* window = Open();
    QVERIFY(window->isVisible());
    QCOMPARE(Rows(window).size(), 4);
    window->searchBox->setText(QStringLiteral("ARBOL"));
    QCOMPARE(Rows(window), QStringList{QString::fromUtf8("4 tree árbol")});
    window->searchBox->setText(QStringLiteral("casas"));
    QCOMPARE(Rows(window), QStringList{QStringLiteral("1 house casa")});
    QVERIFY(
        window->explanation->text().contains(QStringLiteral("\"casas\" becomes \"houses\" by line 1, the word "
                                                            "without its final s")));
    QVERIFY(
        window->explanation->text().contains(QStringLiteral("English to Spanish: \"casas\" is not in the dictionary")));
    window->searchBox->setText(QStringLiteral("nacionalidad"));
    QVERIFY(window->explanation->text().contains(QStringLiteral("line 3, the word's first 8 letters")));
    // The run translates a compound by its parts, and so does the explanation.
    window->searchBox->setText(QStringLiteral("casa-zzz-arbol"));
    QCOMPARE(Rows(window).mid(0, 2), (QStringList{QStringLiteral("1 house casa"), QString::fromUtf8("4 tree árbol")}));
    QVERIFY2(window->explanation->text().contains(QString::fromUtf8(
                 "Spanish to English: \"casa-zzz-arbol\" becomes \"house-zzz-tree\", word by word between its "
                 "hyphens: \"casa\" by line 1, the whole word; \"zzz\" stays as it is; \"arbol\" by line 4")),
             qPrintable(window->explanation->text()));
    QVERIFY(window->explanation->text().contains(
        QStringLiteral("English to Spanish: \"casa-zzz-arbol\" is not in the dictionary and stays as it is.")));
    window->searchBox->setText(QStringLiteral("zzz"));
    QVERIFY(Rows(window).isEmpty());
    QCOMPARE(window->matchCount->text(), QStringLiteral("0 lines hold it."));
    QVERIFY(!window->saveButton->isEnabled());
  }

  // A correction and a deletion land in the file on disk, each keeping
  // what an editor wrote into the file meanwhile; the window then
  // translates with the dictionary as changed.
  void correctionAndDeletionKeepAnotherWritersLines() {
    DictionaryWindow* window = Open();
    window->searchBox->setText(QStringLiteral("home"));
    QCOMPARE(Rows(window).first(), QStringLiteral("2 home casa"));
    Select(window, 0);
    window->spanishBox->setText(QStringLiteral("hogar"));
    // An editor adds a line to the file just before it is replaced, after
    // the new file's bytes reached the disk (a slow sync is no gap).
    int synced_at_check = -1;
    fake_.seams.before_replace = [this, &synced_at_check] {
      synced_at_check = fake_.seams.synced_writes;
      QFile file(Path("index"));
      QVERIFY(file.open(QIODevice::Append));
      file.write("sun:sol\r\n");
    };
    window->saveButton->click();
    QCOMPARE(synced_at_check, 1);
    QCOMPARE(IndexFile(), QByteArray("house:casa\r\nhome:hogar\r\nnation:nacional\r\ntree:\xE1rbol\r\nsun:sol\r\n"));
    QVERIFY(fake_.messages.shown.empty());
    QCOMPARE(form_->dictionary().LineCount(), 5);

    window->searchBox->setText(QStringLiteral("house"));
    Select(window, 0);
    fake_.messages.answers = {MessageAnswer::No};
    window->deleteButton->click();
    QCOMPARE(IndexFile().left(12), QByteArray("house:casa\r\n"));
    // Another Parlavo puts a pair first meanwhile: the line seen is still the one deleted.
    std::string written;
    QVERIFY(AddPairsToIndexFile(Path("index"), U"big:grande\r\n", written).ok());
    fake_.messages.answers = {MessageAnswer::Yes};
    window->deleteButton->click();
    QCOMPARE(fake_.messages.shown.back().kind, MessageKind::WarningQuestionDefaultNo());
    QCOMPARE(IndexFile(), QByteArray("big:grande\r\nhome:hogar\r\nnation:nacional\r\ntree:\xE1rbol\r\nsun:sol\r\n"));
    QCOMPARE(fake_.messages.shown.size(), std::size_t(2));
  }

  // A line another writer removed, or a correction the rules refuse,
  // leaves the file as it is and says why.
  void refusedChangesLeaveTheFile() {
    DictionaryWindow* window = Open();
    window->searchBox->setText(QStringLiteral("nation"));
    Select(window, 0);
    const QByteArray before = IndexFile();
    window->spanishBox->setText(QStringLiteral("two words"));
    window->englishBox->setText(QStringLiteral("a b"));
    window->saveButton->click();
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QCOMPARE(fake_.messages.shown[0].prompt, QStringLiteral("You are only allowed to define one word at a time."));
    QCOMPARE(IndexFile(), before);

    test::WriteFile(Path("index"), "house:casa\r\n");  // an editor removed the line
    window->englishBox->setText(QStringLiteral("nation"));
    window->spanishBox->setText(QStringLiteral("nación"));
    window->saveButton->click();
    QCOMPARE(fake_.messages.shown.size(), std::size_t(2));
    QVERIFY(fake_.messages.shown[1].prompt.contains(QStringLiteral("no longer in the dictionary file")));
    QCOMPARE(IndexFile(), QByteArray("house:casa\r\n"));
    // The list then shows the file as it is, and so does the main window's dictionary.
    QCOMPARE(Rows(window), QStringList());
    QCOMPARE(form_->dictionary().LineCount(), 1);
    window->searchBox->setText(QStringLiteral("casa"));
    QCOMPARE(Rows(window), QStringList{QStringLiteral("1 house casa")});
  }

  // After a deletion the line after it is chosen, not the one in use at
  // the top, so a second Delete takes what the user expects.
  void aDeletionChoosesTheNextLine() {
    DictionaryWindow* window = Open();
    window->searchBox->setText(QStringLiteral("a"));
    const QStringList before = Rows(window);
    QVERIFY(before.size() >= 4);
    Select(window, 2);
    fake_.messages.answers = {MessageAnswer::Yes};
    window->deleteButton->click();
    QCOMPARE(Rows(window).size(), before.size() - 1);
    const int chosen = window->linesView->currentIndex().row();
    QCOMPARE(chosen, 2);
    QCOMPARE(Rows(window).at(chosen).section(QLatin1Char(' '), 1), before.at(3).section(QLatin1Char(' '), 1));
  }

  // It opens over the main window, wherever that is, and Esc closes it.
  void itOpensOverTheMainWindowAndEscClosesIt() {
    const QRect screen = form_->screen()->availableGeometry();
    form_->move(screen.right() - form_->frameGeometry().width(), screen.bottom() - form_->frameGeometry().height());
    DictionaryWindow* window = Open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint off = window->frameGeometry().center() - form_->frameGeometry().center();
    QVERIFY2(off.manhattanLength() <= 4, qPrintable(QStringLiteral("%1, %2 off").arg(off.x()).arg(off.y())));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
  }
};

}  // namespace parlavo

QTEST_MAIN(parlavo::DictionaryWindowTest)
#include "dictionary_window_test.moc"
