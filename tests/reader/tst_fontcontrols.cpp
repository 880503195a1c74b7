// SPDX-License-Identifier: MIT
#include "fakeplatform.h"
#include "fontcontrols.h"
#include "mainwindow.h"
#include "program.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

class TestFontControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsAreFilledAndCaptionsShown();
    void readSize_data();
    void readSize();
    void typingAppliesEveryEdit();
    void badSizeTextLeavesTheSize_data();
    void badSizeTextLeavesTheSize();
    void pickingTheFirstEntryApplies();
    void programmaticTextAppliesNothing();
    void familyIsHandedOnAsTyped();
    void openListShowsEachNameWhole_data();
    void openListShowsEachNameWhole();
    void flagsTogetherAndApart();
    void defaultPutsTheStyleBack();
    void defaultAtStartChangesNothing();

private:
    template<typename T>
    T *find(const char *name) { return window->findChild<T *>(QLatin1String(name)); }
    QPlainTextEdit *text() { return find<QPlainTextEdit>("Text1"); }
    QComboBox *sizeBox() { return find<QComboBox>("Combo1"); }
    QComboBox *familyBox() { return find<QComboBox>("Combo2"); }
    void typeInto(QComboBox *box, const QString &keys)
    {
        // Keys go to the box itself, as real input does; the box passes them to its field.
        box->setFocus();
        QTest::keyClicks(box, keys);
    }
    void pasteInto(QComboBox *box, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    void clearField(QComboBox *box)
    {
        box->lineEdit()->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
    }

    FakePlatform *platform = nullptr;
    Program *program = nullptr;
    MainWindow *window = nullptr;
};

void TestFontControls::init()
{
    platform = new FakePlatform;
    // Built as the program builds it at every start.
    program = new Program(*platform);
    window = &program->mainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestFontControls::cleanup()
{
    delete program;
    delete platform;
}

void TestFontControls::listsAreFilledAndCaptionsShown()
{
    QCOMPARE(sizeBox()->count(), 35);
    QCOMPARE(sizeBox()->itemText(0), QStringLiteral("6"));
    QCOMPARE(sizeBox()->itemText(34), QStringLiteral("40"));
    for (int i = 0; i < 35; ++i)
        QCOMPARE(sizeBox()->itemText(i), QString::number(6 + i));
    // The system's order, duplicates kept; an entry that cannot be added is skipped.
    QCOMPARE(familyBox()->count(), 4);
    QCOMPARE(familyBox()->itemText(0), QStringLiteral("Zeta Sans"));
    QCOMPARE(familyBox()->itemText(1), QStringLiteral("Alpha Serif"));
    QCOMPARE(familyBox()->itemText(2), QStringLiteral("Zeta Sans"));
    QCOMPARE(familyBox()->itemText(3), QStringLiteral("Noto Sans Arabic UI"));
    QCOMPARE(sizeBox()->currentText(), QStringLiteral("حجم الخط"));
    QCOMPARE(familyBox()->currentText(), QStringLiteral("نوع الخط"));
    QCOMPARE(sizeBox()->currentIndex(), -1);
    QCOMPARE(familyBox()->currentIndex(), -1);
    QCOMPARE(sizeBox()->findText(QStringLiteral("حجم الخط")), -1);
}

void TestFontControls::readSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<float>("size");
    QTest::newRow("whole") << "12" << true << 12.f;
    QTest::newRow("fraction") << "10.5" << true << 10.5f;
    QTest::newRow("leading point") << ".5" << true << 0.5f;
    QTest::newRow("trailing point") << "7." << true << 7.f;
    QTest::newRow("spaces around") << " 9 " << true << 9.f;
    QTest::newRow("arabic-indic digits") << "١٢" << true << 12.f;
    QTest::newRow("arabic decimal separator") << "١٠٫٥" << true << 10.5f;
    QTest::newRow("mixed digits") << "1٢" << true << 12.f;
    QTest::newRow("empty") << "" << false << 0.f;
    QTest::newRow("letters") << "abc" << false << 0.f;
    QTest::newRow("trailing letter") << "12a" << false << 0.f;
    QTest::newRow("caption") << "حجم الخط" << false << 0.f;
    QTest::newRow("point alone") << "." << false << 0.f;
    QTest::newRow("two points") << "1.2.3" << false << 0.f;
    QTest::newRow("sign") << "-5" << false << 0.f;
    QTest::newRow("exponent") << "1e3" << false << 0.f;
    QTest::newRow("comma") << "10,5" << false << 0.f;
    QTest::newRow("persian digits are not ours") << "۱۲" << false << 0.f;
}

void TestFontControls::readSize()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(float, size);
    const auto read = FontControls::readSize(text);
    QCOMPARE(read.has_value(), number);
    if (number)
        QCOMPARE(*read, size);
}

void TestFontControls::typingAppliesEveryEdit()
{
    clearField(sizeBox());
    typeInto(sizeBox(), "1");
    QCOMPARE(text()->font().pointSizeF(), 1.0);
    typeInto(sizeBox(), "2");
    QCOMPARE(text()->font().pointSizeF(), 12.0);
    typeInto(sizeBox(), ".5");
    QCOMPARE(text()->font().pointSizeF(), 12.5);
    QTest::keyClick(sizeBox(), Qt::Key_Backspace);
    QTest::keyClick(sizeBox(), Qt::Key_Backspace); // "12." then "12"
    QCOMPARE(text()->font().pointSizeF(), 12.0);
    QCOMPARE(sizeBox()->currentText(), QStringLiteral("12"));
    // A paste is an edit too.
    sizeBox()->lineEdit()->selectAll();
    pasteInto(sizeBox(), QStringLiteral("١٨"));
    QCOMPARE(text()->font().pointSizeF(), 18.0);
}

void TestFontControls::badSizeTextLeavesTheSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("letter") << "x";
    QTest::newRow("zero") << "0";
    QTest::newRow("below the smallest") << "0.5";
    QTest::newRow("above the largest") << "201";
    QTest::newRow("huge") << "99999999999999999999999999999999999999999999";
}

void TestFontControls::badSizeTextLeavesTheSize()
{
    QFETCH(QString, typed);
    clearField(sizeBox());
    typeInto(sizeBox(), "20");
    clearField(sizeBox()); // an empty field is no number either
    QCOMPARE(text()->font().pointSizeF(), 20.0);
    pasteInto(sizeBox(), typed);
    QCOMPARE(text()->font().pointSizeF(), 20.0);
    QCOMPARE(sizeBox()->currentText(), typed);
    // The largest size is accepted.
    clearField(sizeBox());
    typeInto(sizeBox(), "200");
    QCOMPARE(text()->font().pointSizeF(), 200.0);
}

void TestFontControls::pickingTheFirstEntryApplies()
{
    // With the field showing its caption, the first entry is a real change of selection.
    sizeBox()->showPopup();
    QTest::keyClick(sizeBox()->view(), Qt::Key_Down);
    QTest::keyClick(sizeBox()->view(), Qt::Key_Home);
    QTest::keyClick(sizeBox()->view(), Qt::Key_Return);
    QCOMPARE(sizeBox()->currentText(), QStringLiteral("6"));
    QCOMPARE(text()->font().pointSizeF(), 6.0);

    familyBox()->showPopup();
    QTest::keyClick(familyBox()->view(), Qt::Key_Down);
    QTest::keyClick(familyBox()->view(), Qt::Key_Return);
    QCOMPARE(text()->font().family(), familyBox()->currentText());
}

void TestFontControls::programmaticTextAppliesNothing()
{
    sizeBox()->setEditText(QStringLiteral("30"));
    sizeBox()->setCurrentIndex(5);
    familyBox()->setEditText(QStringLiteral("Alpha Serif"));
    QCOMPARE(text()->font().pointSizeF(), 8.0);
    QCOMPARE(text()->font().family(), QStringLiteral("MS Sans Serif"));
}

void TestFontControls::familyIsHandedOnAsTyped()
{
    clearField(familyBox()); // an empty name is refused
    QCOMPARE(text()->font().family(), QStringLiteral("MS Sans Serif"));
    typeInto(familyBox(), "NoSuchFace");
    QCOMPARE(text()->font().family(), QStringLiteral("NoSuchFace"));
    QCOMPARE(text()->font().pointSizeF(), 8.0);
    QVERIFY(!text()->font().bold());
}

void TestFontControls::openListShowsEachNameWhole_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<bool>("fits");
    const QString longName = QStringLiteral("Noto Sans Arabic UI Condensed ExtraBold Italic Display");
    QTest::newRow("short names") << QStringList{"Zeta Sans", "Alpha Serif"} << true;
    QTest::newRow("a long name") << QStringList{"Zeta Sans", longName, "Alpha Serif"} << true;
    QStringList many;
    for (int i = 0; i < 30; ++i)
        many << QStringLiteral("Face %1").arg(i);
    many.insert(20, longName); // out of sight when the list opens, behind a scroll bar
    QTest::newRow("a long name among many") << many << true;
    QTest::newRow("wider than the screen") << QStringList{"Zeta Sans", QString(400, u'W')} << false;
}

void TestFontControls::openListShowsEachNameWhole()
{
    QFETCH(QStringList, families);
    QFETCH(bool, fits);
    delete program;
    platform->families = families;
    program = new Program(*platform);
    window = &program->mainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const QRect place = familyBox()->geometry();
    familyBox()->showPopup();
    QAbstractItemView *list = familyBox()->view();
    QTRY_VERIFY(list->isVisible());
    QWidget *popup = list->window();
    const QRect screen = familyBox()->screen()->availableGeometry();
    QVERIFY2(screen.contains(popup->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(popup->x()).arg(popup->y()).arg(popup->width()).arg(popup->height())));
    QVERIFY(popup->width() >= familyBox()->width());
    // A name is drawn whole exactly when its row is as wide as the name needs.
    for (int row = 0; row < familyBox()->count(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const int needed = list->sizeHintForIndex(index).width();
        if (fits || familyBox()->itemText(row).size() < 100)
            QVERIFY2(needed <= list->viewport()->width(),
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(familyBox()->itemText(row)).arg(needed).arg(list->viewport()->width())));
    }
    familyBox()->hidePopup();
    QCOMPARE(familyBox()->geometry(), place);
}

void TestFontControls::flagsTogetherAndApart()
{
    auto *bold = find<QCheckBox>("Check1");
    auto *italic = find<QCheckBox>("Check2");
    auto *underline = find<QCheckBox>("Check3");
    const auto flags = [this] {
        const QFont f = text()->font();
        return QList<bool>{f.bold(), f.italic(), f.underline()};
    };
    QTest::mouseClick(bold, Qt::LeftButton);
    QCOMPARE(flags(), QList<bool>({true, false, false}));
    QTest::mouseClick(italic, Qt::LeftButton);
    italic->setFocus();
    QTest::keyClick(underline, Qt::Key_Space);
    QCOMPARE(flags(), QList<bool>({true, true, true}));
    QTest::mouseClick(italic, Qt::LeftButton);
    QCOMPARE(flags(), QList<bool>({true, false, true}));
    // A change by the program counts as well.
    underline->setChecked(false);
    QCOMPARE(flags(), QList<bool>({true, false, false}));
    underline->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(flags(), QList<bool>({true, false, false}));
}

void TestFontControls::defaultPutsTheStyleBack()
{
    clearField(sizeBox());
    typeInto(sizeBox(), "33");
    typeInto(familyBox(), "X");
    for (const char *box : {"Check1", "Check2", "Check3"})
        QTest::mouseClick(find<QCheckBox>(box), Qt::LeftButton);
    find<QPushButton>("label1")->click();
    auto *red = find<QScrollBar>("HScroll1");
    red->setValue(300);
    const QColor preview = find<QFrame>("Picture4")->palette().color(QPalette::Window);
    QCOMPARE(text()->palette().color(QPalette::Text), QColor(255, 0, 255));

    QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
    const QFont f = text()->font();
    QCOMPARE(f.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(f.pointSizeF(), 8.0);
    QVERIFY(!f.bold() && !f.italic() && !f.underline());
    QCOMPARE(text()->palette().color(QPalette::Text), QColor(0, 0, 255));
    for (const char *box : {"Check1", "Check2", "Check3"})
        QVERIFY(!find<QCheckBox>(box)->isChecked());
    // The boxes' texts and the colour panel stay as they were.
    QCOMPARE(sizeBox()->currentText(), QStringLiteral("33"));
    QCOMPARE(familyBox()->currentText(), QStringLiteral("نوع الخطX"));
    QVERIFY(find<QFrame>("Frame1")->isVisible());
    QCOMPARE(find<QPushButton>("label1")->text(), QStringLiteral(">اللون"));
    QCOMPARE(red->value(), 300);
    QCOMPARE(find<QFrame>("Picture4")->palette().color(QPalette::Window), preview);
}

void TestFontControls::defaultAtStartChangesNothing()
{
    const QFont font = text()->font();
    const QPalette palette = text()->palette();
    QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(text()->font(), font);
    QCOMPARE(text()->palette(), palette);
    QCOMPARE(sizeBox()->currentText(), QStringLiteral("حجم الخط"));
}

QTEST_MAIN(TestFontControls)
#include "tst_fontcontrols.moc"
