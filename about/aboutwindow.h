// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <initializer_list>
#include <memory>

namespace Ui {
class Form2;
}
class AboutLink;
class Platform;

class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    AboutWindow(Platform &platform, QWidget *parent);
    ~AboutWindow() override;

    // Builds the window afresh, shows it modally and returns once it is closed.
    static void showModal(Platform &platform, QWidget *parent);

    // Where the client area opens and the size it keeps.
    static constexpr QPoint placement{225, 268};
    static constexpr QSize clientSize{381, 153};

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void colourLinks(AboutLink *red, std::initializer_list<AboutLink *> blue);
    void launch(const AboutLink *link);

    std::unique_ptr<Ui::Form2> ui;
    Platform &platform;
};
