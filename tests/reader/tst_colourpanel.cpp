// SPDX-License-Identifier: MIT
#include "fakeplatform.h"
#include "mainwindow.h"
#include "program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

class TestColourPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsHiddenAndToggles();
    void mixes_data();
    void mixes();
    void arrowClickStepsTen();
    void dragAppliesOnceOnRelease();
    void hidingKeepsTheColour();
    void defaultLeavesThePanel();
    void swatchesNeverChange();
    void panelHidesWhatItCovers();

private:
    template<typename T>
    T *find(const char *name) { return window->findChild<T *>(QLatin1String(name)); }
    QColor textColour() { return find<QPlainTextEdit>("Text1")->palette().color(QPalette::Text); }
    QFont textFont() { return find<QPlainTextEdit>("Text1")->font(); }
    QColor previewColour() { return find<QFrame>("Picture4")->palette().color(QPalette::Window); }
    QPushButton *toggle() { return find<QPushButton>("label1"); }
    QScrollBar *bar(int i) { return find<QScrollBar>(QByteArray("HScroll" + QByteArray::number(i)).constData()); }
    void openPanel()
    {
        QTest::mouseClick(toggle(), Qt::LeftButton);
        QVERIFY(find<QFrame>("Frame1")->isVisible());
    }

    FakePlatform *platform = nullptr;
    Program *program = nullptr;
    MainWindow *window = nullptr;
};

void TestColourPanel::init()
{
    platform = new FakePlatform;
    // Built as the program builds it at every start.
    program = new Program(*platform);
    window = &program->mainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestColourPanel::cleanup()
{
    delete program;
    delete platform;
}

void TestColourPanel::startsHiddenAndToggles()
{
    auto *frame = find<QFrame>("Frame1");
    QVERIFY(!frame->isVisible());
    QCOMPARE(toggle()->text(), QStringLiteral("<اللون"));
    QCOMPARE(bar(1)->value(), 0);
    QCOMPARE(bar(2)->value(), 0);
    QCOMPARE(bar(3)->value(), 300);
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(bar(i)->minimum(), 0);
        QCOMPARE(bar(i)->maximum(), 300);
        QCOMPARE(bar(i)->singleStep(), 10);
        QCOMPARE(bar(i)->pageStep(), 10);
        QVERIFY(!bar(i)->hasTracking());
    }
    QCOMPARE(previewColour(), QColor(0, 0, 255));

    QTest::mouseClick(toggle(), Qt::LeftButton);
    QVERIFY(frame->isVisible());
    QCOMPARE(toggle()->text(), QStringLiteral(">اللون"));
    // The panel lies above the font controls it covers.
    const QWidget *atCombo = window->centralWidget()->childAt(find<QWidget>("Combo1")->geometry().center());
    QVERIFY(atCombo == frame || frame->isAncestorOf(atCombo));

    QTest::mouseClick(toggle(), Qt::LeftButton);
    QVERIFY(!frame->isVisible());
    QCOMPARE(toggle()->text(), QStringLiteral("<اللون"));

    // The caption, not a remembered state, decides: a caption of any other text hides.
    toggle()->setText(QStringLiteral("اللون"));
    QTest::mouseClick(toggle(), Qt::LeftButton);
    QVERIFY(!frame->isVisible());
    QCOMPARE(toggle()->text(), QStringLiteral("<اللون"));
}

void TestColourPanel::mixes_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("magenta at red 300") << 300 << 0 << 300 << QColor(255, 0, 255);
    QTest::newRow("260 is 255") << 260 << 260 << 260 << QColor(255, 255, 255);
    QTest::newRow("256 is 255") << 0 << 256 << 0 << QColor(0, 255, 0);
    QTest::newRow("black at zero") << 0 << 0 << 0 << QColor(0, 0, 0);
    QTest::newRow("in range passes") << 17 << 128 << 255 << QColor(17, 128, 255);
}

void TestColourPanel::mixes()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QColor, colour);
    openPanel();
    bar(1)->setValue(red);
    bar(2)->setValue(green);
    bar(3)->setValue(blue);
    QCOMPARE(previewColour(), colour);
    QCOMPARE(textColour(), colour);
}

void TestColourPanel::arrowClickStepsTen()
{
    openPanel();
    QScrollBar *red = bar(1);
    QStyleOptionSlider option;
    option.initFrom(red);
    option.orientation = Qt::Horizontal;
    option.minimum = red->minimum();
    option.maximum = red->maximum();
    option.sliderPosition = red->sliderPosition();
    option.sliderValue = red->value();
    option.singleStep = red->singleStep();
    option.pageStep = red->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect addLine = red->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, red);
    QTest::mouseClick(red, Qt::LeftButton, {}, addLine.center());
    QCOMPARE(red->value(), 10);
    QCOMPARE(textColour(), QColor(10, 0, 255));
    QCOMPARE(previewColour(), QColor(10, 0, 255));
    // A key step is a change too, and the right arrow key moves the thumb right.
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Right);
    QCOMPARE(textColour(), QColor(20, 0, 255));
}

void TestColourPanel::dragAppliesOnceOnRelease()
{
    openPanel();
    QScrollBar *green = bar(2);
    int changes = 0;
    connect(green, &QScrollBar::valueChanged, this, [&] { ++changes; });
    green->setSliderDown(true);
    for (int position : {40, 90, 137})
        green->setSliderPosition(position);
    QCOMPARE(textColour(), QColor(0, 0, 255));
    QCOMPARE(changes, 0);
    green->setSliderDown(false);
    QCOMPARE(changes, 1);
    QCOMPARE(textColour(), QColor(0, 137, 255));
}

void TestColourPanel::hidingKeepsTheColour()
{
    openPanel();
    bar(1)->setValue(200);
    QTest::mouseClick(toggle(), Qt::LeftButton);
    QCOMPARE(textColour(), QColor(200, 0, 255));
    QCOMPARE(bar(1)->value(), 200);
}

void TestColourPanel::defaultLeavesThePanel()
{
    openPanel();
    bar(2)->setValue(100);
    QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(textColour(), QColor(0, 0, 255));
    QCOMPARE(previewColour(), QColor(0, 100, 255));
    QCOMPARE(bar(2)->value(), 100);
    QVERIFY(find<QFrame>("Frame1")->isVisible());
    // The next change of any slider mixes again.
    bar(3)->setValue(290);
    QCOMPARE(textColour(), QColor(0, 100, 255));
}

void TestColourPanel::swatchesNeverChange()
{
    openPanel();
    const QList<QColor> colours = {QColor(255, 0, 0), QColor(0, 192, 0), QColor(0, 0, 255)};
    for (int i = 1; i <= 3; ++i) {
        auto *swatch = find<QFrame>(QByteArray("Picture" + QByteArray::number(i)).constData());
        QTest::mouseClick(swatch, Qt::LeftButton);
        bar(i)->setValue(0);
        QCOMPARE(swatch->palette().color(QPalette::Window), colours[i - 1]);
    }
    QCOMPARE(textColour(), QColor(0, 0, 0));
}

void TestColourPanel::panelHidesWhatItCovers()
{
    const QStringList covered = {"Check1", "Check2", "Check3", "Combo1", "Combo2"};
    // Ticks and typed text, which would show through a see-through panel.
    for (const char *tick : {"Check1", "Check2", "Check3"})
        find<QCheckBox>(tick)->setChecked(true);
    find<QComboBox>("Combo2")->setEditText(QStringLiteral("MMMMMMMMMMMM"));
    auto *frame = find<QFrame>("Frame1");
    const auto panelPixels = [&] { return window->centralWidget()->grab(frame->geometry()).toImage(); };

    openPanel();
    for (const QString &name : covered)
        QVERIFY2(!find<QWidget>(name.toLatin1().constData())->isVisible(), qPrintable(name));
    const QImage alone = panelPixels();
    // The panel paints all of its rectangle itself: the controls under it, shown, change no pixel.
    for (const QString &name : covered)
        find<QWidget>(name.toLatin1().constData())->setVisible(true);
    QCOMPARE(panelPixels(), alone);
    for (const QString &name : covered)
        find<QWidget>(name.toLatin1().constData())->setVisible(false);

    // No click reaches a control under the panel either.
    QTest::mouseClick(window->centralWidget(), Qt::LeftButton, {}, find<QWidget>("Check2")->geometry().center());
    QVERIFY(find<QCheckBox>("Check2")->isChecked());

    QTest::mouseClick(toggle(), Qt::LeftButton);
    for (const QString &name : covered)
        QVERIFY2(find<QWidget>(name.toLatin1().constData())->isVisible(), qPrintable(name));
    for (const char *tick : {"Check1", "Check2", "Check3"})
        QVERIFY(find<QCheckBox>(tick)->isChecked());
    QCOMPARE(find<QComboBox>("Combo2")->currentText(), QStringLiteral("MMMMMMMMMMMM"));
    QVERIFY(textFont().bold() && textFont().italic() && textFont().underline());
}

QTEST_MAIN(TestColourPanel)
#include "tst_colourpanel.moc"
