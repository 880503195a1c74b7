// SPDX-License-Identifier: MIT
// Choosing a topic, text set, laid out and painted, against a bare text box given the same text.
#include "catalogue.h"
#include "displaystyle.h"
#include "mainwindow.h"
#include "startup.h"
#include "readingbox.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Medians of two steps, measured in turns so that a slow spell of the machine hits both alike,
// after a few unmeasured turns to warm caches up.
std::pair<double, double> medianMicroseconds(const std::function<void()> &first, const std::function<void()> &second,
                                             int runs = 100)
{
    std::vector<qint64> a, b;
    const auto time = [](const std::function<void()> &step) {
        QElapsedTimer timer;
        timer.start();
        step();
        return timer.nsecsElapsed();
    };
    for (int i = 0; i < 10; ++i) {
        first();
        second();
    }
    for (int i = 0; i < runs; ++i) {
        a.push_back(time(first));
        b.push_back(time(second));
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return {double(a[a.size() / 2]) / 1000.0, double(b[b.size() / 2]) / 1000.0};
}

// Sets the text and waits until it is laid out and painted.
void showIn(QPlainTextEdit *box, const QString &text)
{
    box->setPlainText(text);
    box->viewport()->repaint();
}

} // namespace

int main(int argc, char *argv[])
{
    Startup program(argc, argv);
    MainWindow &window = program.window();
    window.show();
    QPlainTextEdit bare;
    QFont start(DisplayStyle::defaultFamily);
    start.setPointSizeF(DisplayStyle::defaultSize);
    bare.setFont(start);
    bare.setFixedSize(729, 243);
    bare.move(0, 420);
    bare.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&bare))
        return 1;
    auto *text1 = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));

    std::printf("%-28s %10s %10s %7s\n", "topic choice (median of 100)", "ours us", "bare us", "ratio");
    const auto row = [&](const char *label, const char *key) {
        const QString text = *catalogue::TopicText(QString::fromLatin1(key));
        const auto [ours, plain] = medianMicroseconds(
            [&] {
                window.showTopic(QString::fromLatin1(key));
                text1->viewport()->repaint();
            },
            [&] { showIn(&bare, text); });
        std::printf("%-28s %10.1f %10.1f %7.2f\n", label, ours, plain, ours / plain);
    };
    row("q5 (2944 characters)", "q5");
    row("edres (49 characters)", "edres");

    // The largest accepted size, typed as a reader would.
    auto *size = window.findChild<QComboBox *>(QStringLiteral("Combo1"));
    size->lineEdit()->selectAll();
    QTest::keyClicks(size, QString::number(ReadingBox::largestSize));
    QFont big = bare.font();
    big.setPointSizeF(ReadingBox::largestSize);
    bare.setFont(big);
    row("q5 at the largest size", "q5");
    return 0;
}
