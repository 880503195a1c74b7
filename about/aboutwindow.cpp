// SPDX-License-Identifier: MIT
#include "aboutwindow.h"
#include "ui_aboutwindow.h"

#include "aboutlink.h"
#include "aboutsettings.h"
#include "handcursor.h"
#include "platform.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>

AboutWindow::AboutWindow(Platform &platform, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::Form2>()), platform(platform)
{
    // The program runs right to left; this window keeps its designed places.
    setLayoutDirection(Qt::LeftToRight);
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/about/about.ico")));
    setFixedSize(clientSize);
    setGeometry(QRect(placement, clientSize));
    setMouseTracking(true);

    ui->Image1->setPixmap(QIcon(QStringLiteral(":/icons/velmora.ico")).pixmap(QSize(32, 32)));
    // The picture and the plain labels keep pointer movements to themselves: over them the
    // links keep whatever colour they have.
    for (QLabel *quiet : {ui->Image1, ui->Label1_0, ui->Label1_1, ui->Label1_2, ui->Label1_3, ui->Label5, ui->Label6})
        quiet->setAttribute(Qt::WA_NoMousePropagation);

    ui->Label6->setText(aboutsettings::credit);
    ui->Label5->setText(aboutsettings::homeTown);
    ui->Label1_1->setText(aboutsettings::rights);
    ui->Label4->setAddress(aboutsettings::firstWeb.shown, aboutsettings::firstWeb.target);
    ui->Label2->setAddress(aboutsettings::secondWeb.shown, aboutsettings::secondWeb.target);
    ui->Label3->setAddress(aboutsettings::mail.shown, aboutsettings::mail.target);

    // Labels take the size of their text; their places stay as designed.
    for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label != ui->Image1)
            label->adjustSize();
    }

    const QCursor hand = handcursor::links();
    for (AboutLink *link : {ui->Label4, ui->Label2, ui->Label3}) {
        link->setCursor(hand);
        connect(link, &AboutLink::clicked, this, [this, link] { launch(link); });
    }
    connect(ui->Label2, &AboutLink::hovered, this, [this] { colourLinks(ui->Label2, {ui->Label3, ui->Label4}); });
    connect(ui->Label3, &AboutLink::hovered, this, [this] { colourLinks(ui->Label3, {ui->Label2, ui->Label4}); });
    connect(ui->Label4, &AboutLink::hovered, this, [this] { colourLinks(ui->Label4, {ui->Label3, ui->Label2}); });
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::showModal(Platform &platform, QWidget *parent)
{
    AboutWindow window(platform, parent);
    window.setWindowModality(Qt::ApplicationModal);
    window.exec();
}

void AboutWindow::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    colourLinks(nullptr, {ui->Label3, ui->Label4, ui->Label2});
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // Only the close box or the system's close command close this window, not Escape.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutWindow::colourLinks(AboutLink *red, std::initializer_list<AboutLink *> blue)
{
    if (red)
        red->setColour(AboutLink::hoverColour);
    for (AboutLink *link : blue)
        link->setColour(AboutLink::restColour);
}

void AboutWindow::launch(const AboutLink *link)
{
    // Whatever comes of it, the window stays as it is: a failure is not reported.
    platform.openAddress(link->target());
}
