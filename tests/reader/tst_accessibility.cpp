// SPDX-License-Identifier: MIT
// The reading window as a screen reader gets it: names, roles, focus and actions read through
// QAccessible. The widgets themselves are read only to compare with what the eye sees.
#include "catalogue.h"
#include "fakeplatform.h"
#include "mainwindow.h"
#include "program.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

QAccessibleInterface *findInTree(QAccessibleInterface *node, const QString &objectName)
{
    if (node->object() && node->object()->objectName() == objectName)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i)) {
            if (QAccessibleInterface *found = findInTree(child, objectName))
                return found;
        }
    }
    return nullptr;
}

QAccessibleInterface *childWithRole(QAccessibleInterface *node, QAccessible::Role role)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (child && child->role() == role)
            return child;
    }
    return nullptr;
}

bool isArabic(const QString &text)
{
    static const QRegularExpression letter(QStringLiteral("[\\x{0621}-\\x{064A}]"));
    return text.contains(letter);
}

// What the eye reads on a control: its caption without the mnemonic marker, or a combo box's field.
QString visibleCaption(QObject *object)
{
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return button->text().remove(QLatin1Char('&'));
    if (auto *combo = qobject_cast<QComboBox *>(object))
        return combo->currentText();
    return {};
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsShowTheirCaptionsToTheReader_data();
    void controlsShowTheirCaptionsToTheReader();
    void everyControlIsNamedInArabic();
    void everyMenuAndTopicIsReachable();
    void focusIsAnnouncedInTabOrder_data();
    void focusIsAnnouncedInTabOrder();
    void keyboardAloneChoosesATopic_data();
    void keyboardAloneChoosesATopic();
    void keyboardAloneCopiesAndCloses();
    void actionsThroughTheTreeWork();

private:
    QAccessibleInterface *root() { return QAccessible::queryAccessibleInterface(window); }
    QAccessibleInterface *node(const QString &objectName) { return findInTree(root(), objectName); }
    QPlainTextEdit *text() { return window->findChild<QPlainTextEdit *>("Text1"); }
    void press(const char *button) { window->findChild<QPushButton *>(button)->click(); }

    FakePlatform *platform = nullptr;
    Program *program = nullptr;
    MainWindow *window = nullptr;
};

void TestAccessibility::init()
{
    platform = new FakePlatform;
    // Built as the program builds it at every start.
    program = new Program(*platform);
    window = &program->mainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestAccessibility::cleanup()
{
    delete program;
    delete platform;
}

void TestAccessibility::controlsShowTheirCaptionsToTheReader_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    QTest::newRow("text box") << "Text1" << QAccessible::EditableText << "نص التفسير";
    QTest::newRow("underline") << "Check3" << QAccessible::CheckBox << "مسطر";
    QTest::newRow("italic") << "Check2" << QAccessible::CheckBox << "مائل";
    QTest::newRow("bold") << "Check1" << QAccessible::CheckBox << "عريض";
    QTest::newRow("font family") << "Combo2" << QAccessible::ComboBox << "نوع الخط";
    QTest::newRow("font size") << "Combo1" << QAccessible::ComboBox << "حجم الخط";
    QTest::newRow("colour") << "label1" << QAccessible::Button << "<اللون";
    QTest::newRow("default") << "Command2" << QAccessible::Button << "الإفتراضي";
    QTest::newRow("close") << "Command4" << QAccessible::Button << "إغلاق";
    QTest::newRow("about") << "Command3" << QAccessible::Button << "حول";
    QTest::newRow("copy") << "Command1" << QAccessible::Button << "نسخ";
    QTest::newRow("red") << "HScroll1" << QAccessible::ScrollBar << "الأحمر";
    QTest::newRow("green") << "HScroll2" << QAccessible::ScrollBar << "الأخضر";
    QTest::newRow("blue") << "HScroll3" << QAccessible::ScrollBar << "الأزرق";
}

void TestAccessibility::controlsShowTheirCaptionsToTheReader()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    QAccessibleInterface *iface = node(control);
    QVERIFY2(iface, "not in the accessibility tree");
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // A name that differs from the caption on screen would have a sighted helper and a listener
    // talking about two different things.
    const QString caption = visibleCaption(iface->object());
    if (!caption.isEmpty())
        QCOMPARE(iface->text(QAccessible::Name), caption);
}

void TestAccessibility::everyControlIsNamedInArabic()
{
    // Walk the containers; whatever can take the focus is a control and must be named. A
    // control's own insides (a combo box's field, a text box's scroll bars) speak through it.
    QStringList controls;
    QStringList unnamed;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (!child || child->role() == QAccessible::MenuBar)
                continue;
            if (child->state().focusable) {
                controls << child->object()->objectName();
                if (!isArabic(child->text(QAccessible::Name)))
                    unnamed << child->object()->objectName();
            } else {
                walk(child);
            }
        }
    };
    walk(root());

    QCOMPARE(unnamed, QStringList());
    for (const char *known : {"Text1", "Combo1", "Command1", "HScroll1", "Picture4"})
        QVERIFY2(controls.contains(QLatin1String(known)), known);
}

void TestAccessibility::everyMenuAndTopicIsReachable()
{
    QAccessibleInterface *bar = childWithRole(root(), QAccessible::MenuBar);
    QVERIFY(bar);
    const QList<catalogue::Category> categories = catalogue::Categories();
    QCOMPARE(categories.size(), 9);
    QCOMPARE(bar->childCount(), categories.size());

    for (int m = 0; m < bar->childCount(); ++m) {
        QAccessibleInterface *title = bar->child(m);
        QCOMPARE(title->role(), QAccessible::MenuItem);
        QCOMPARE(title->text(QAccessible::Name), categories[m].caption);
        QAccessibleInterface *popup = childWithRole(title, QAccessible::PopupMenu);
        QVERIFY2(popup, qPrintable(categories[m].caption));

        QStringList heard;
        for (int t = 0; t < popup->childCount(); ++t) {
            QAccessibleInterface *item = popup->child(t);
            QCOMPARE(item->role(), QAccessible::MenuItem);
            heard << item->text(QAccessible::Name);
        }
        QStringList shown;
        for (const catalogue::Topic &topic : catalogue::TopicsOf(categories[m].key))
            shown << topic.caption;
        QCOMPARE(heard, shown);
    }
}

void TestAccessibility::focusIsAnnouncedInTabOrder_data()
{
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<QStringList>("announced");

    QTest::newRow("colour panel hidden")
        << false
        << QStringList{"مسطر", "مائل", "عريض", "نوع الخط", "حجم الخط", "<اللون", "الإفتراضي", "إغلاق", "حول", "نسخ",
                       "نص التفسير"};
    // The colour button's caption turns round while the panel is open, and its name with it; the
    // font controls under the panel are never announced.
    QTest::newRow("colour panel shown")
        << true
        << QStringList{"معاينة اللون", "الأزرق", "الأخضر",
                       "الأحمر", "الأزرق", "الأخضر", "الأحمر", ">اللون", "الإفتراضي", "إغلاق", "حول", "نسخ",
                       "نص التفسير"};
}

void TestAccessibility::focusIsAnnouncedInTabOrder()
{
    QFETCH(bool, panelShown);
    QFETCH(QStringList, announced);

    if (panelShown)
        press("label1");
    text()->setFocus();
    // After each Tab, ask the window what has the focus, as a screen reader does before speaking.
    // An editable combo box hands that focus on to its field, so the field must carry the name.
    QStringList heard;
    for (qsizetype i = 0; i < announced.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QAccessibleInterface *focus = root()->focusChild();
        heard << (focus ? focus->text(QAccessible::Name) : QStringLiteral("(nothing)"));
    }
    QCOMPARE(heard, announced);
}

void TestAccessibility::keyboardAloneChoosesATopic_data()
{
    QTest::addColumn<QString>("key");

    QTest::newRow("first menu, first topic") << "mohammad";
    QTest::newRow("third menu, deep in the list") << "q2";
    QTest::newRow("last menu, last topic") << "albahre";
}

void TestAccessibility::keyboardAloneChoosesATopic()
{
    QFETCH(QString, key);

    // How far right and down the keys must go, from where the menu bar shows the topic's item.
    int menu = -1, item = -1;
    const QList<QAction *> titles = window->menuBar()->actions();
    for (int m = 0; m < titles.size() && item < 0; ++m) {
        const QList<QAction *> items = titles.at(m)->menu()->actions();
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i)->data().toString() == key)
                menu = m, item = i + 1;
        }
    }
    QVERIFY2(item > 0, qPrintable(key));
    const std::optional<QString> expected = catalogue::TopicText(key);
    QVERIFY(expected);

    // Alt alone moves into the menu bar; Down opens the menu on its first topic.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
    for (int i = 0; i < menu; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY2(popup, "no menu opened");
    for (int i = 1; i < item; ++i)
        QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);

    press("Command1");
    QCOMPARE(platform->clipboardWrites, QStringList{*expected});
}

void TestAccessibility::keyboardAloneCopiesAndCloses()
{
    window->showTopic(QStringLiteral("edres"));
    text()->setFocus();
    // Copy sits just before the text box in the tab order, Close two steps further back.
    QTest::keyClick(text(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(platform->clipboardWrites, QStringList{*catalogue::TopicText(QStringLiteral("edres"))});

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command4"));
    QTimer guard; // ends the loop only if Close did not
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    QTimer::singleShot(0, this, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
    QCOMPARE(QApplication::exec(), 0);
}

void TestAccessibility::actionsThroughTheTreeWork()
{
    // A topic in a closed menu, chosen by its item's press action.
    QAccessibleInterface *topic = node(QStringLiteral("mowt"));
    QVERIFY(topic && topic->actionInterface());
    topic->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QAccessibleInterface *copy = node(QStringLiteral("Command1"));
    copy->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Buttons pressed this way flash first, as a click would look.
    QTRY_COMPARE(platform->clipboardWrites, QStringList{*catalogue::TopicText(QStringLiteral("mowt"))});

    QAccessibleInterface *bold = node(QStringLiteral("Check1"));
    bold->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(bold->state().checked);
    QVERIFY(text()->font().bold());

    // A slider set through its value, as a reader's tool sets it, colours the text.
    press("label1");
    QAccessibleInterface *red = node(QStringLiteral("HScroll1"));
    QVERIFY(red && red->valueInterface());
    red->valueInterface()->setCurrentValue(300);
    QCOMPARE(text()->palette().color(QPalette::Text), QColor(255, 0, 255));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
