// SPDX-License-Identifier: MIT
#include "catalogue.h"
#include "fakeplatform.h"
#include "mainwindow.h"
#include "identity.h"
#include "program.h"
#include "readingbox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFontDatabase>
#include <QFile>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void identityIsTheProgramsOwn();
    void installedIconComesFromTheIconTheme();
    void faceDrawnCanShowArabic();
    void everyControlNamesAnInstalledFace();
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void menuBarFollowsTheCatalogue();
    void menusOpenUnderTheirTitles();
    void choosingATopicReplacesTheWholeText();
    void choosingKeepsTheStyle();
    void topicWithoutTextKeepsTheBoxAndWarns();
    void copyPutsBackCrLf_data();
    void copyPutsBackCrLf();
    void copyTakesEditsAndIgnoresSelection();
    void copyBeforeAnyTopicPutsEmptyText();
    void refusedClipboardChangesNothing();
    void pastedMegabyteIsCopiedWhole();
    void pasteWithNothingOnOfferChangesNothing();
    void tabWalksTheWindowInOrder();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void closeEndsTheLoopWithZero();
    void sizeIsFixed();
    void contextMenuReadsArabic();

private:
    QPlainTextEdit *text() { return window->findChild<QPlainTextEdit *>("Text1"); }
    QAction *topicAction(const QString &key) { return window->findChild<QAction *>(key); }
    void choose(const QString &key) { topicAction(key)->trigger(); }
    void copy() { QTest::mouseClick(window->findChild<QPushButton *>("Command1"), Qt::LeftButton); }

    FakePlatform *platform = nullptr;
    Program *program = nullptr;
    MainWindow *window = nullptr;
};

void TestMainWindow::init()
{
    platform = new FakePlatform;
    // Built as the program builds it at every start.
    program = new Program(*platform);
    window = &program->mainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestMainWindow::cleanup()
{
    delete program;
    delete platform;
}

void TestMainWindow::startState()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Velmora"));
    QVERIFY(text()->toPlainText().isEmpty());
    QCOMPARE(QApplication::focusWidget(), text());
    const QFont font = text()->font();
    QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(font.pointSizeF(), 8.0);
    QVERIFY(!font.bold() && !font.italic() && !font.underline());
    QCOMPARE(text()->palette().color(QPalette::Text), QColor(0, 0, 255));
    QVERIFY(!window->findChild<QFrame *>("Frame1")->isVisible());
    QVERIFY(window->findChild<QComboBox *>("Combo1")->isVisible());
    QCOMPARE(window->findChild<QPushButton *>("label1")->text(), QStringLiteral("<اللون"));
    QVERIFY(!text()->isReadOnly());
    QVERIFY(text()->tabChangesFocus());
    QCOMPARE(text()->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
    QVERIFY(text()->document()->defaultTextOption().alignment() & Qt::AlignRight);
    QCOMPARE(text()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(text()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!window->windowIcon().isNull());
}

void TestMainWindow::identityIsTheProgramsOwn()
{
    // The desktop matches the window to its launcher entry and icon by these.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(DESKTOP_ID));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(PROJECT_VERSION));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("velmora"));
    // The window shows the application's one icon: the moon of the icon file.
    const auto image = [](const QIcon &icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); };
    QCOMPARE(image(window->windowIcon()), image(QIcon(QStringLiteral(":/icons/velmora.ico"))));
}

void TestMainWindow::installedIconComesFromTheIconTheme()
{
    // An installed program finds its moon in the icon theme under the desktop id; a red square
    // stands in for it here, so that it cannot be mistaken for the built-in one.
    QTemporaryDir themes;
    QVERIFY(QDir().mkpath(themes.filePath(QStringLiteral("hicolor/32x32/apps"))));
    QImage square(32, 32, QImage::Format_ARGB32);
    square.fill(Qt::red);
    QVERIFY(square.save(themes.filePath(QStringLiteral("hicolor/32x32/apps/" DESKTOP_ID ".png"))));

    const QStringList searched = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({themes.path()});
    applyIdentity();
    QIcon::setThemeSearchPaths(searched);
    const QImage shown = QApplication::windowIcon().pixmap(32, 32).toImage();
    applyIdentity(); // the built-in moon again, for the tests that follow
    QCOMPARE(shown.pixelColor(16, 16), QColor(Qt::red));
}

void TestMainWindow::faceDrawnCanShowArabic()
{
    // The family the box names may be missing; what matters is the face really drawn, which the
    // program's font mapping chooses.
    const QFontInfo drawn = text()->fontInfo();
    QVERIFY2(QFontDatabase::writingSystems(drawn.family()).contains(QFontDatabase::Arabic), qPrintable(drawn.family()));
    // The package depends on the face drawn for Arabic at small sizes; where it is installed, a
    // general face that merely covers Arabic is a mapping gone wrong.
    const QString arabicFace = QStringLiteral("Noto Sans Arabic UI");
    if (QFontDatabase::families().contains(arabicFace))
        QCOMPARE(drawn.family(), arabicFace);
    QFont face(drawn.family());
    face.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics metrics(face);
    choose(QStringLiteral("edres"));
    for (QChar c : text()->toPlainText()) {
        if (c.script() == QChar::Script_Arabic)
            QVERIFY2(metrics.inFont(c), qPrintable(drawn.family() + u' ' + QString::number(c.unicode(), 16)));
    }
}

void TestMainWindow::everyControlNamesAnInstalledFace()
{
    // A face that is missing costs the font database a search of every installed face, once for
    // each script drawn; the controls name the stand-in, and the box draws it for its style (its
    // scroll bars and viewport draw no text).
    const QStringList installed = QFontDatabase::families();
    const auto drawnFace = [this] { return text()->document()->defaultFont().family(); };
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget != text() && !text()->isAncestorOf(widget))
            QVERIFY2(installed.contains(widget->font().family()),
                     qPrintable(widget->objectName() + u' ' + widget->font().family()));
    }
    // Spelled as installed: a face named in another case is loaded a second time.
    QVERIFY2(installed.contains(drawnFace()), qPrintable(drawnFace()));
    QCOMPARE(drawnFace(), text()->fontInfo().family());

    // A face the reader names is drawn as named, installed or not; the classic one gets its stand-in again.
    auto *box = qobject_cast<ReadingBox *>(text());
    for (const QString &family : {QStringLiteral("DejaVu Serif"), QStringLiteral("No Such Face")}) {
        box->setFamily(family);
        QCOMPARE(drawnFace(), family);
    }
    box->resetStyle();
    QCOMPARE(text()->font().family(), QStringLiteral("MS Sans Serif"));
    QVERIFY2(installed.contains(drawnFace()), qPrintable(drawnFace()));
    QCOMPARE(text()->document()->defaultFont().pointSizeF(), 8.0);
}

void TestMainWindow::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Command1") << "Command1" << QRect(2820, 4380, 1185, 435) << "نسخ";
    QTest::newRow("Command3") << "Command3" << QRect(1530, 4380, 1215, 435) << "حول";
    QTest::newRow("Command4") << "Command4" << QRect(150, 4380, 1305, 435) << "إغلاق";
    QTest::newRow("Command2") << "Command2" << QRect(8850, 4560, 1215, 375) << "الإفتراضي";
    QTest::newRow("label1") << "label1" << QRect(8850, 4140, 1215, 375) << "<اللون";
    QTest::newRow("Frame1") << "Frame1" << QRect(5130, 4020, 3495, 975) << "";
    QTest::newRow("HScroll1") << "HScroll1" << QRect(1200, 180, 1935, 225) << "";
    QTest::newRow("HScroll3") << "HScroll3" << QRect(1200, 660, 1935, 225) << "";
    QTest::newRow("Picture4") << "Picture4" << QRect(210, 240, 855, 615) << "";
    QTest::newRow("Picture2") << "Picture2" << QRect(3180, 420, 225, 225) << "";
    QTest::newRow("Combo1") << "Combo1" << QRect(7410, 4260, 1065, 315) << "حجم الخط";
    QTest::newRow("Combo2") << "Combo2" << QRect(5160, 4260, 2175, 315) << "نوع الخط";
    QTest::newRow("Check1") << "Check1" << QRect(7740, 4680, 1005, 225) << "عريض";
    QTest::newRow("Check2") << "Check2" << QRect(6510, 4680, 1005, 225) << "مائل";
    QTest::newRow("Check3") << "Check3" << QRect(5190, 4680, 1005, 225) << "مسطر";
    QTest::newRow("Text1") << "Text1" << QRect(30, 300, 10935, 3645) << "";
}

void TestMainWindow::controlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    auto *widget = window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), caption);
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        QCOMPARE(combo->currentText(), caption);
}

void TestMainWindow::menuBarFollowsTheCatalogue()
{
    const QList<QAction *> menus = window->menuBar()->actions();
    const auto categories = catalogue::Categories();
    QCOMPARE(menus.size(), 9);
    QCOMPARE(window->menuBar()->layoutDirection(), Qt::LeftToRight); // first category at the left end
    for (qsizetype i = 0; i < menus.size(); ++i) {
        QCOMPARE(menus[i]->text(), categories[i].caption);
        QMenu *menu = menus[i]->menu();
        QVERIFY(menu);
        QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
        const auto topics = catalogue::TopicsOf(categories[i].key);
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.size(), topics.size());
        for (qsizetype j = 0; j < items.size(); ++j) {
            QCOMPARE(items[j]->text(), topics[j].caption);
            QCOMPARE(items[j]->data().toString(), topics[j].key);
            QVERIFY(items[j]->isEnabled() && items[j]->isVisible() && !items[j]->isCheckable());
            QVERIFY(items[j]->shortcut().isEmpty() && !items[j]->menu() && !items[j]->isSeparator());
        }
    }
}

void TestMainWindow::menusOpenUnderTheirTitles()
{
    QMenuBar *bar = window->menuBar();
    const QRect screen = window->screen()->availableGeometry();
    int flush = 0;
    for (QAction *title : bar->actions()) {
        const QString key = title->menu()->objectName();
        const QRect place = bar->actionGeometry(title);
        QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
        QMenu *menu = title->menu();
        QTRY_VERIFY2(menu->isVisible(), qPrintable(key));
        const QRect opened = menu->geometry();
        const QRect under(bar->mapToGlobal(place.topLeft()), place.size());
        QVERIFY2(screen.contains(opened), qPrintable(key));
        QVERIFY2(opened.top() > under.bottom(), qPrintable(key));
        // Right edges flush, unless that would push the menu off the screen's left edge.
        if (opened.right() == under.right())
            ++flush;
        else
            QVERIFY2(opened.left() == screen.left() && opened.width() > under.right() - screen.left(), qPrintable(key));
        QVERIFY2(opened.left() <= under.left() || opened.right() == under.right(), qPrintable(key));
        menu->close();
        QTRY_VERIFY(!menu->isVisible());
    }
    // Only a menu wider than all the bar left of its title's right end may be held by the screen's edge.
    QVERIFY2(flush >= bar->actions().size() - 2, qPrintable(QString::number(flush)));
}

void TestMainWindow::choosingATopicReplacesTheWholeText()
{
    choose("q5");
    QCOMPARE(text()->document()->blockCount(), 13); // twelve line breaks
    choose("edres");
    QCOMPARE(text()->toPlainText(), *catalogue::TopicText(u"edres"));
    QCOMPARE(text()->toPlainText().size(), 49);
    text()->insertPlainText(QStringLiteral("زيادة"));
    choose("edres");
    QCOMPARE(text()->toPlainText(), *catalogue::TopicText(u"edres"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Velmora"));
}

void TestMainWindow::topicWithoutTextKeepsTheBoxAndWarns()
{
    // A menu item whose topic has no text, as a build that lost one would have.
    QMenu *menu = window->findChild<QMenu *>("an");
    QAction *broken = menu->addAction(QStringLiteral("مفقود"));
    broken->setData(QStringLiteral("lost"));
    choose("edres");
    text()->insertPlainText(QStringLiteral("ما كتبه القارئ"));
    const QString before = text()->toPlainText();

    QTest::ignoreMessage(QtWarningMsg, "no text for topic lost");
    broken->trigger();
    QCOMPARE(text()->toPlainText(), before);
}

void TestMainWindow::choosingKeepsTheStyle()
{
    window->findChild<QAbstractButton *>("Check1")->click();
    QFont before = text()->font();
    QVERIFY(before.bold());
    const QColor colour = text()->palette().color(QPalette::Text);
    choose("q8");
    QCOMPARE(text()->font(), before);
    QCOMPARE(text()->palette().color(QPalette::Text), colour);
}

void TestMainWindow::copyPutsBackCrLf_data()
{
    QTest::addColumn<QString>("key");
    for (const char *key : {"q2", "mowt", "mohammad", "q5", "a6", "a7", "m4", "goroh", "belaad"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

void TestMainWindow::copyPutsBackCrLf()
{
    QFETCH(QString, key);
    choose(key);
    copy();
    QCOMPARE(platform->clipboardWrites.size(), 1);
    // Every character arrives unchanged: leading spaces, control characters, marks and CR LF.
    QCOMPARE(platform->clipboardWrites.first(), *catalogue::TopicText(key));
}

void TestMainWindow::copyTakesEditsAndIgnoresSelection()
{
    choose("q3");
    QTextCursor cursor = text()->textCursor();
    cursor.movePosition(QTextCursor::End);
    text()->setTextCursor(cursor);
    QTest::keyClicks(text(), QStringLiteral("abc"));
    QTest::keyClick(text(), Qt::Key_Return);
    text()->insertPlainText(QStringLiteral("ي"));
    cursor.setPosition(5);
    cursor.setPosition(20, QTextCursor::KeepAnchor);
    text()->setTextCursor(cursor);
    copy();
    QCOMPARE(platform->clipboardWrites.last(), *catalogue::TopicText(u"q3") + QStringLiteral("abc\r\nي"));
}

void TestMainWindow::copyBeforeAnyTopicPutsEmptyText()
{
    copy();
    QCOMPARE(platform->clipboardWrites, QStringList{QString()});
}

void TestMainWindow::refusedClipboardChangesNothing()
{
    platform->refuseClipboard = true;
    choose("sd");
    copy();
    copy();
    QCOMPARE(platform->clipboardWrites.size(), 2);
    QCOMPARE(text()->toPlainText(), *catalogue::TopicText(u"sd"));
    QVERIFY(window->isVisible());
}

void TestMainWindow::pastedMegabyteIsCopiedWhole()
{
    QString big;
    const QString line = QStringLiteral("ومن رأى أنه يقرأ كتابا نال علما\r\n");
    while (big.size() < 1'000'000)
        big += line;
    big += QStringLiteral("بلا فاصل في آخره");
    text()->clear();
    text()->insertPlainText(big);
    copy();
    QCOMPARE(platform->clipboardWrites.last().size(), big.size());
    QVERIFY(platform->clipboardWrites.last() == big);
}

void TestMainWindow::pasteWithNothingOnOfferChangesNothing()
{
    // An empty clipboard offers no format at all; the box once read the first one regardless.
    choose("edres");
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    text()->setFocus();
    QTest::keyClick(text(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(text(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(text()->toPlainText(), *catalogue::TopicText(u"edres"));
    // Rich content is taken as its plain text only.
    auto *rich = new QMimeData;
    rich->setHtml(QStringLiteral("<b>x</b>"));
    rich->setText(QStringLiteral("نص"));
    QGuiApplication::clipboard()->setMimeData(rich);
    text()->selectAll();
    QTest::keyClick(text(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(text()->toPlainText(), QStringLiteral("نص"));
}

void TestMainWindow::tabWalksTheWindowInOrder()
{
    const QStringList hiddenPanel = {"Text1", "Check3", "Check2", "Check1", "Combo2", "Combo1",
                                     "label1", "Command2", "Command4", "Command3", "Command1", "Text1"};
    // The font controls under the open panel are passed over.
    const QStringList shownPanel = {"Text1", "Picture4", "Picture3", "Picture2", "Picture1", "HScroll3", "HScroll2",
                                    "HScroll1", "label1", "Command2", "Command4", "Command3", "Command1", "Text1"};
    const auto walk = [this](const QStringList &expected) {
        text()->setFocus();
        QCOMPARE(text()->toPlainText(), QString());
        QStringList seen{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            // The combo boxes hand the focus to their fields.
            seen << (qobject_cast<QComboBox *>(focus->parentWidget()) ? focus->parentWidget() : focus)->objectName();
        }
        QCOMPARE(seen, expected);
        QVERIFY(text()->toPlainText().isEmpty()); // no tab character was typed
    };
    walk(hiddenPanel);
    window->findChild<QPushButton *>("label1")->click();
    walk(shownPanel);
    // Closed again, the panel gives the font controls their places back.
    window->findChild<QPushButton *>("label1")->click();
    walk(hiddenPanel);
    window->findChild<QPushButton *>("label1")->click();
    // Shift+Tab walks back.
    text()->setFocus();
    QTest::keyClick(text(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
}

void TestMainWindow::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    for (const char *button : {"Command1", "Command2", "Command3", "Command4", "label1"}) {
        QTest::addRow("%s Return", button) << button << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::addRow("%s keypad Enter", button) << button << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::addRow("%s Space", button) << button << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    }
}

void TestMainWindow::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    auto *pressed = window->findChild<QPushButton *>(button);
    pressed->setFocus();
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    // About opens modally and is closed from inside its own loop.
    QTimer::singleShot(0, this, [] {
        if (QWidget *about = QApplication::activeModalWidget())
            about->close();
    });
    QTest::keyClick(pressed, Qt::Key(key), modifiers);
    QCOMPARE(clicks.size(), 1);
    // Nothing else took the key: no other button, and no line break in the text box.
    QVERIFY(text()->toPlainText().isEmpty());
}

void TestMainWindow::closeEndsTheLoopWithZero()
{
    QTimer::singleShot(0, this, [this] {
        QTest::mouseClick(window->findChild<QPushButton *>("Command4"), Qt::LeftButton);
    });
    QCOMPARE(QApplication::exec(), 0);
}

void TestMainWindow::sizeIsFixed()
{
    const QSize size = window->size();
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->centralWidget()->size(), QSize(734, 345));
    window->resize(900, 600);
    QCOMPARE(window->size(), size);
    // Every visible control fits the client area below the menu bar.
    for (const char *name : {"Text1", "Frame1", "Command1", "Command2"}) {
        const QRect r = window->findChild<QWidget *>(name)->geometry();
        QVERIFY(window->centralWidget()->rect().contains(r));
    }
}

void TestMainWindow::contextMenuReadsArabic()
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ar.qm")))
        QSKIP("Qt's Arabic translation is not installed (qt6-translations-l10n)");
    // As a right click in the box delivers it.
    const QPoint inside = text()->viewport()->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, text()->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(text()->viewport(), &click);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // Laid out left to right, the Arabic captions pushed the shortcut column past the menu's edge.
    QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);

    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible())
            entries << action->text().section(u'\t', 0, 0);
    }
    const char *const english[] = {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
    QCOMPARE(entries.size(), qsizetype(std::size(english)));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        QVERIFY2(std::any_of(entry.begin(), entry.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; }),
                 qPrintable(entry));
        QCOMPARE(entry, QCoreApplication::translate("QWidgetTextControl", english[i]));
    }
    menu->close();
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
