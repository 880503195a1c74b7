// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class Form1;
}
class Platform;
class FontControls;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(Platform &platform, QWidget *parent = nullptr);
    ~MainWindow() override;

    void showTopic(const QString &topicKey);
    void copyText();
    void toggleColourPanel();

    // Where the window puts its client area when it opens, and the client size it keeps.
    static constexpr QPoint placement{34, 134};
    static constexpr QSize clientSize{734, 345};

signals:
    // The About button was pressed; whoever opens the About window returns once it is closed.
    void aboutRequested();

private:
    void buildMenuBar();

    std::unique_ptr<Ui::Form1> ui;
    Platform &platform;
    FontControls *fontControls = nullptr;
};
