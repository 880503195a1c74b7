// SPDX-License-Identifier: MIT
// Pasting 5 MiB of Arabic into the reading box and copying it back, on the real display, with
// the text offered by another program as a reader's clipboard would be: once as one paragraph
// and once as lines ending in CR LF. Needs xclip.
#include "catalogue.h"
#include "mainwindow.h"
#include "startup.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qsizetype targetBytes = 5 * 1024 * 1024;

// Every topic's text, over and over, until the UTF-8 reaches the target; whole topics only,
// joined by the separator.
QByteArray arabicText(const QString &separator)
{
    QStringList topics;
    for (const catalogue::Category &category : catalogue::Categories()) {
        for (const catalogue::Topic &topic : catalogue::TopicsOf(category.key)) {
            QString text = catalogue::TopicText(topic.key).value_or(QString());
            text.replace(QStringLiteral("\r\n"), separator);
            topics << text;
        }
    }
    QByteArray bytes;
    for (qsizetype i = 0; bytes.size() < targetBytes; ++i)
        bytes += (topics[i % topics.size()] + separator).toUtf8();
    return bytes;
}

// Runs a program to its end with the event loop turning, so that this program can answer the
// selection requests it makes meanwhile.
QByteArray runServing(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    return process.readAllStandardOutput();
}

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Times {
    std::vector<double> paste, letter, copy, received;
};

// Real input through xdotool, so that the program sees what a reader's keyboard and mouse send
// (the clipboard takes ownership with the time of the click); returns once the condition holds.
template<typename Condition>
bool inputUntil(const QStringList &arguments, Condition done)
{
    QProcess::startDetached(QStringLiteral("xdotool"), arguments);
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 120000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// What a change leaves queued (the scroll bar appearing, which lays the text out anew at the
// narrower width) is done, and the box painted.
void settle(QPlainTextEdit *box)
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    box->viewport()->repaint();
}

QStringList clickOn(const QWidget *widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    return {QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
            QStringLiteral("click"), QStringLiteral("1")};
}

// One paste of the given bytes held by xclip, a letter typed after it, Copy, and the copy read by
// another program; false when something came back different.
bool measureOnce(QPushButton *copy, QPlainTextEdit *box, const QByteArray &bytes, Times &times)
{
    box->clear();
    settle(box);
    runServing(QStringLiteral("xclip"), {QStringLiteral("-i"), QStringLiteral("-selection"), QStringLiteral("clipboard")},
               bytes);
    // Until xclip answers with the whole text, timing would count its start-up.
    const QString wanted = QString::fromUtf8(bytes);
    for (int tries = 0; QGuiApplication::clipboard()->text() != wanted; ++tries) {
        if (tries == 50)
            return false;
        QTest::qWait(100);
    }

    box->setFocus();
    QElapsedTimer timer;
    timer.start();
    if (!inputUntil({QStringLiteral("key"), QStringLiteral("ctrl+v")}, [box] { return !box->document()->isEmpty(); }))
        return false;
    settle(box);
    times.paste.push_back(milliseconds(timer));

    timer.restart();
    QTest::keyClick(box, Qt::Key_A);
    settle(box);
    times.letter.push_back(milliseconds(timer));
    QTest::keyClick(box, Qt::Key_Backspace);
    settle(box);

    bool copied = false;
    const auto connection = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                             [&copied] { copied = QGuiApplication::clipboard()->ownsClipboard(); });
    timer.restart();
    const bool clicked = inputUntil(clickOn(copy), [&copied] { return copied; });
    times.copy.push_back(milliseconds(timer));
    QObject::disconnect(connection);
    if (!clicked)
        return false;

    timer.restart();
    const QByteArray back = runServing(
        QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                  QStringLiteral("-target"), QStringLiteral("UTF8_STRING")});
    times.received.push_back(milliseconds(timer));
    return back == bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    Startup program(argc, argv);
    MainWindow &window = program.window();
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    auto *box = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    auto *copy = window.findChild<QPushButton *>(QStringLiteral("Command1"));

    constexpr int runs = 3;
    std::printf("%-30s %9s %9s %9s %9s\n", "5 MiB of Arabic (median of 3)", "paste ms", "letter ms", "copy ms",
                "read ms");
    const struct {
        const char *label;
        QString separator;
    } kinds[] = {{"one paragraph", QStringLiteral(" ")}, {"lines ending in CR LF", QStringLiteral("\r\n")}};
    for (const auto &kind : kinds) {
        const QByteArray bytes = arabicText(kind.separator);
        Times times;
        for (int i = 0; i < runs; ++i) {
            if (!measureOnce(copy, box, bytes, times)) {
                std::printf("%-30s the text did not come back whole\n", kind.label);
                return 1;
            }
        }
        std::printf("%-30s %9.0f %9.0f %9.0f %9.0f\n", kind.label, median(times.paste), median(times.letter),
                    median(times.copy), median(times.received));
    }
    std::printf("(paste: ctrl+v until painted; letter: one key typed after it until painted; copy: the Copy\n"
                " button's click; read: another program reading the copy)\n");
    return 0;
}
