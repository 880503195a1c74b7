// SPDX-License-Identifier: MIT
#include "aboutlink.h"
#include "aboutsettings.h"
#include "aboutwindow.h"
#include "appearance.h"
#include "fakeplatform.h"
#include "identity.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QStringList linkNames{"Label4", "Label2", "Label3"};

QColor drawnColour(const QWidget *label)
{
    return label->palette().color(label->foregroundRole());
}

// Colours of the three links, top to bottom: first web address, second, mail.
QList<QColor> linkColours(const AboutWindow &window)
{
    QList<QColor> colours;
    for (const QString &name : linkNames)
        colours << drawnColour(window.findChild<QLabel *>(name));
    return colours;
}

QList<QColor> coloursOf(const QString &pattern)
{
    QList<QColor> colours;
    for (QChar c : pattern)
        colours << (c == u'r' ? red : blue);
    return colours;
}

// A pointer movement at a point of the window, delivered to whatever lies there, as the
// application delivers a real one.
void moveAt(AboutWindow &window, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
{
    QWidget *target = window.childAt(at);
    if (!target)
        target = &window;
    const QPoint local = target->mapFrom(&window, at);
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

// An empty spot of the background, below the links' column.
constexpr QPoint backgroundSpot{8, 100};

QPoint spotOf(AboutWindow &window, const QString &source, int step = 0)
{
    if (source == u"background")
        return backgroundSpot + QPoint(step, 0);
    const QWidget *w = window.findChild<QWidget *>(source);
    return w->geometry().topLeft() + QPoint(1 + step, w->height() / 2);
}

void press(QWidget *w, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton, QPoint releaseAt = {})
{
    const QPoint inside = w->rect().center();
    press(w, QEvent::MouseButtonPress, button, inside);
    press(w, QEvent::MouseButtonRelease, button, releaseAt.isNull() ? inside : releaseAt);
}

// Runs a check on the About window while showModal waits for it, then closes it.
void whileShown(FakePlatform &platform, QWidget *parent, const std::function<void(AboutWindow &)> &check)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto *window = qobject_cast<AboutWindow *>(QApplication::activeModalWidget());
        if (window) {
            ran = true;
            check(*window);
            window->close();
        }
    });
    AboutWindow::showModal(platform, parent);
    QVERIFY2(ran, "showModal did not show a modal About window");
}

} // namespace

class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void frame();
    void controlPlaces_data();
    void controlPlaces();
    void controlsStayApartInsideTheWindow();
    void texts();
    void picture();

    void hoverRunsItsRowInFull_data();
    void hoverRunsItsRowInFull();
    void hoverSequences_data();
    void hoverSequences();
    void opensAllBlue();

    void clickLaunchesItsTarget_data();
    void clickLaunchesItsTarget();
    void notAClick_data();
    void notAClick();
    void failingLaunchLeavesWindowOpen();

    void showModalBlocksUntilClosedAndStartsAfresh();
    void escapeDoesNotClose();

    void linksCarryTheHand();
};

void TestAboutWindow::initTestCase()
{
    // As the program starts.
    applyIdentity();
    applyAppearance();
}

void TestAboutWindow::frame()
{
    FakePlatform platform;
    AboutWindow window(platform, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("حول البرنامج"));
    QCOMPARE(window.geometry(), QRect(225, 268, 381, 153));
    QCOMPARE(window.minimumSize(), QSize(381, 153));
    QCOMPARE(window.maximumSize(), QSize(381, 153));
    QCOMPARE(window.layoutDirection(), Qt::LeftToRight);

    const Qt::WindowFlags flags = window.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // Its own icon: one 32 px image, not the program's.
    const QIcon icon = window.windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage programIcon = QIcon(QStringLiteral(":/icons/velmora.ico")).pixmap(32, 32).toImage();
    QVERIFY(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32)
            != programIcon.convertToFormat(QImage::Format_ARGB32));

    QVERIFY(!window.findChildren<QWidget *>().isEmpty());
    for (const QWidget *control : window.findChildren<QWidget *>())
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
}

void TestAboutWindow::controlPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("Image1") << "Image1" << QPoint(184, 26);
    QTest::newRow("Label1 index 3") << "Label1_3" << QPoint(132, 126);
    QTest::newRow("Label1 index 2") << "Label1_2" << QPoint(92, 110);
    QTest::newRow("Label1 index 1") << "Label1_1" << QPoint(160, 94);
    QTest::newRow("Label6") << "Label6" << QPoint(236, 32);
    QTest::newRow("Label5") << "Label5" << QPoint(260, 50);
    QTest::newRow("Label4") << "Label4" << QPoint(32, 16);
    QTest::newRow("Label3") << "Label3" << QPoint(32, 50);
    QTest::newRow("Label2") << "Label2" << QPoint(32, 34);
    QTest::newRow("Label1 index 0") << "Label1_0" << QPoint(296, 12);
}

void TestAboutWindow::controlPlaces()
{
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    FakePlatform platform;
    AboutWindow window(platform, nullptr);
    window.show();

    auto *label = window.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->pos(), place);
    if (name == u"Image1") {
        QCOMPARE(label->size(), QSize(32, 32));
        return;
    }
    // Sized to the text, not to the stored box.
    QVERIFY(!label->text().isEmpty());
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestAboutWindow::controlsStayApartInsideTheWindow()
{
    FakePlatform platform;
    AboutWindow window(platform, nullptr);
    window.show();
    const QList<QLabel *> controls = window.findChildren<QLabel *>();
    QCOMPARE(controls.size(), 10);
    for (const QLabel *a : controls) {
        QVERIFY2(window.rect().contains(a->geometry()), qPrintable(a->objectName() + " reaches past the window"));
        for (const QLabel *b : controls) {
            if (a != b && a->geometry().intersects(b->geometry()))
                QFAIL(qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
    }
    QVERIFY(window.rect().contains(backgroundSpot) && !window.childAt(backgroundSpot));
}

void TestAboutWindow::texts()
{
    FakePlatform platform;
    AboutWindow window(platform, nullptr);
    auto text = [&](const char *name) { return window.findChild<QLabel *>(name)->text(); };
    QCOMPARE(text("Label1_0"), QStringLiteral("Velmora "));
    QCOMPARE(text("Label1_2"), QStringLiteral("نرجو من كل من يملك البرنامج توزيعه لكل من يعرفه"));
    QCOMPARE(text("Label1_3"), QStringLiteral("لاتنسونا من دعواتكم الصالحة"));
    QCOMPARE(text("Label1_1"), aboutsettings::rights);
    QCOMPARE(text("Label6"), aboutsettings::credit);
    QCOMPARE(text("Label5"), aboutsettings::homeTown);

    const QList<aboutsettings::Address> addresses{aboutsettings::firstWeb, aboutsettings::secondWeb,
                                                  aboutsettings::mail};
    for (int i = 0; i < linkNames.size(); ++i) {
        const auto *link = window.findChild<AboutLink *>(linkNames[i]);
        QVERIFY(link);
        QCOMPARE(link->text(), addresses[i].shown);
        // Screen readers announce the address itself.
        QCOMPARE(link->accessibleName(), addresses[i].shown);
    }
    // Two web addresses and a mail address, each one the desktop will take.
    QVERIFY(aboutsettings::firstWeb.target.startsWith(u"http://"));
    QVERIFY(aboutsettings::secondWeb.target.startsWith(u"http://"));
    QCOMPARE(aboutsettings::mail.target, QStringLiteral("mailto:") + aboutsettings::mail.shown);
    for (const auto &address : addresses)
        QVERIFY2(DesktopPlatform::isLaunchable(address.target), qPrintable(address.target));
}

void TestAboutWindow::picture()
{
    FakePlatform platform;
    AboutWindow window(platform, nullptr);
    const QPixmap shown = window.findChild<QLabel *>("Image1")->pixmap();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(32, 32));
    QVERIFY(!window.findChild<QLabel *>("Image1")->hasScaledContents());
}

void TestAboutWindow::hoverRunsItsRowInFull_data()
{
    // Links top to bottom: first web address (Label4), second (Label2), mail (Label3).
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("colours");
    QTest::newRow("background") << "background" << "bbb";
    QTest::newRow("Label2") << "Label2" << "brb";
    QTest::newRow("Label3") << "Label3" << "bbr";
    QTest::newRow("Label4") << "Label4" << "rbb";
}

void TestAboutWindow::hoverRunsItsRowInFull()
{
    QFETCH(QString, source);
    QFETCH(QString, colours);
    FakePlatform platform;
    AboutWindow window(platform, nullptr);
    window.show();

    moveAt(window, spotOf(window, source));
    // Paint every link red behind the row's back: a second movement over the same source,
    // not just the first one on entering, must set all three again.
    for (const QString &name : linkNames)
        window.findChild<AboutLink *>(name)->setColour(red);
    moveAt(window, spotOf(window, source, 2));
    QCOMPARE(linkColours(window), coloursOf(colours));

    // A movement with a button held counts the same.
    for (const QString &name : linkNames)
        window.findChild<AboutLink *>(name)->setColour(red);
    moveAt(window, spotOf(window, source, 3), Qt::LeftButton);
    QCOMPARE(linkColours(window), coloursOf(colours));
}

void TestAboutWindow::hoverSequences_data()
{
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("colours");
    QTest::newRow("first web address") << QStringList{"Label4"} << "rbb";
    QTest::newRow("link to picture") << QStringList{"Label4", "Image1"} << "rbb";
    QTest::newRow("link to title") << QStringList{"Label2", "Label1_0"} << "brb";
    QTest::newRow("link to credit line") << QStringList{"Label3", "Label6"} << "bbr";
    QTest::newRow("link to home town") << QStringList{"Label4", "Label5"} << "rbb";
    QTest::newRow("link to rights and requests") << QStringList{"Label2", "Label1_1", "Label1_2", "Label1_3"}
                                                 << "brb";
    QTest::newRow("link straight to link") << QStringList{"Label4", "Label2"} << "brb";
    QTest::newRow("down the column") << QStringList{"Label4", "Label2", "Label3"} << "bbr";
    QTest::newRow("up the column") << QStringList{"Label3", "Label2", "Label4"} << "rbb";
    QTest::newRow("link, picture, background") << QStringList{"Label3", "Image1", "background"} << "bbb";
    QTest::newRow("link, label, other link") << QStringList{"Label4", "Label6", "Label3"} << "bbr";
    QTest::newRow("picture only") << QStringList{"Image1", "Label1_0", "Label5"} << "bbb";
}

void TestAboutWindow::hoverSequences()
{
    QFETCH(QStringList, moves);
    QFETCH(QString, colours);
    FakePlatform platform;
    AboutWindow window(platform, nullptr);
    window.show();
    for (const QString &source : moves)
        moveAt(window, spotOf(window, source));
    QCOMPARE(linkColours(window), coloursOf(colours));
}

void TestAboutWindow::opensAllBlue()
{
    FakePlatform platform;
    AboutWindow window(platform, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(linkColours(window), coloursOf("bbb"));
    // The colour is the drawn one: a snapshot of a link holds strong blue and nothing reddish.
    const QImage shot = window.findChild<QLabel *>("Label4")->grab().toImage();
    bool blueSeen = false;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            QVERIFY(c.red() <= c.blue());
            blueSeen |= c.blue() >= 240 && c.red() <= 40 && c.green() <= 40;
        }
    }
    QVERIFY(blueSeen);
}

void TestAboutWindow::clickLaunchesItsTarget_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    QTest::newRow("first web address") << "Label4" << aboutsettings::firstWeb.target;
    QTest::newRow("second web address") << "Label2" << aboutsettings::secondWeb.target;
    QTest::newRow("mail address") << "Label3" << aboutsettings::mail.target;
}

void TestAboutWindow::clickLaunchesItsTarget()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    FakePlatform platform;
    AboutWindow window(platform, nullptr);
    window.show();
    auto *label = window.findChild<AboutLink *>(link);
    moveAt(window, spotOf(window, link));

    click(label);
    QCOMPARE(platform.opened, QStringList{target});
    click(label);
    QCOMPARE(platform.opened, QStringList({target, target}));
    QVERIFY(window.isVisible());
    QCOMPARE(drawnColour(label), red);
}

void TestAboutWindow::notAClick_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::newRow("released off the link") << int(Qt::LeftButton) << QPoint(-20, 5);
    QTest::newRow("released below it") << int(Qt::LeftButton) << QPoint(5, 40);
    QTest::newRow("right button") << int(Qt::RightButton) << QPoint();
    QTest::newRow("middle button") << int(Qt::MiddleButton) << QPoint();
}

void TestAboutWindow::notAClick()
{
    QFETCH(int, button);
    QFETCH(QPoint, releaseAt);
    FakePlatform platform;
    AboutWindow window(platform, nullptr);
    window.show();
    auto *label = window.findChild<AboutLink *>("Label4");
    click(label, Qt::MouseButton(button), releaseAt);
    QCOMPARE(platform.opened, QStringList());
    // A proper click afterwards still works: the aborted one left nothing behind.
    click(label);
    QCOMPARE(platform.opened, QStringList{aboutsettings::firstWeb.target});
}

void TestAboutWindow::failingLaunchLeavesWindowOpen()
{
    FakePlatform platform;
    platform.refuseLaunch = true;
    AboutWindow window(platform, nullptr);
    window.show();
    const auto before = QApplication::topLevelWidgets().size();

    click(window.findChild<AboutLink *>("Label3"));
    QCOMPARE(platform.opened, QStringList{aboutsettings::mail.target});
    QVERIFY(window.isVisible());
    // No message about it, and the window still answers.
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
    moveAt(window, spotOf(window, "Label2"));
    QCOMPARE(linkColours(window), coloursOf("brb"));
    click(window.findChild<AboutLink *>("Label2"));
    QCOMPARE(platform.opened.size(), 2);
}

void TestAboutWindow::showModalBlocksUntilClosedAndStartsAfresh()
{
    FakePlatform platform;
    QWidget owner;
    owner.show();

    whileShown(platform, &owner, [&](AboutWindow &window) {
        QCOMPARE(window.windowModality(), Qt::ApplicationModal);
        QCOMPARE(window.geometry(), QRect(225, 268, 381, 153));
        QCOMPARE(linkColours(window), coloursOf("bbb"));
        moveAt(window, spotOf(window, "Label4"));
        QCOMPARE(linkColours(window), coloursOf("rbb"));
        window.move(400, 400);
    });
    // Closing discarded it.
    QCOMPARE(owner.findChildren<AboutWindow *>().size(), 0);

    whileShown(platform, &owner, [&](AboutWindow &window) {
        QCOMPARE(linkColours(window), coloursOf("bbb"));
        QCOMPARE(window.geometry(), QRect(225, 268, 381, 153));
    });
    QCOMPARE(owner.findChildren<AboutWindow *>().size(), 0);
    QCOMPARE(platform.opened, QStringList());
}

void TestAboutWindow::escapeDoesNotClose()
{
    FakePlatform platform;
    AboutWindow window(platform, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(&window, Qt::Key(key));
    QVERIFY(window.isVisible());
    QCOMPARE(window.result(), 0);
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
}

void TestAboutWindow::linksCarryTheHand()
{
    FakePlatform platform;
    AboutWindow window(platform, nullptr);
    for (const QString &name : linkNames) {
        const QCursor cursor = window.findChild<QWidget *>(name)->cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(5, 0));
        const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        // The hotspot is the tip of the finger, drawn in the outline colour; the corner is clear.
        QCOMPARE(image.pixelColor(5, 0), QColor(Qt::black));
        QCOMPARE(image.pixelColor(31, 31).alpha(), 0);
    }
    for (const char *name : {"Image1", "Label1_0", "Label5", "Label6"})
        QVERIFY(!window.findChild<QWidget *>(name)->testAttribute(Qt::WA_SetCursor));
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
