// SPDX-License-Identifier: MIT
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "catalogue.h"
#include "categorymenu.h"
#include "colourpanel.h"
#include "fontcontrols.h"
#include "platform.h"
#include "readingbox.h"

#include <QApplication>
#include <QMenuBar>
#include <QTextDocument>

MainWindow::MainWindow(Platform &platform, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::Form1>()), platform(platform)
{
    setLayoutDirection(Qt::LeftToRight);
    ui->setupUi(this);
    // The title bar offers exactly what the window does: minimise and close, never maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildMenuBar();
    ReadingBox *text = ui->Text1;
    fontControls = new FontControls({ui->Combo1, ui->Combo2, ui->Check1, ui->Check2, ui->Check3, ui->Command2},
                                    platform, this);
    connect(fontControls, &FontControls::sizeChosen, text, &ReadingBox::setSize);
    connect(fontControls, &FontControls::familyChosen, text, &ReadingBox::setFamily);
    connect(fontControls, &FontControls::boldChanged, text, &ReadingBox::setBold);
    connect(fontControls, &FontControls::italicChanged, text, &ReadingBox::setItalic);
    connect(fontControls, &FontControls::underlineChanged, text, &ReadingBox::setUnderline);
    connect(fontControls, &FontControls::resetRequested, text, &ReadingBox::resetStyle);
    fontControls->load();

    ui->Frame1->joinTabOrderAfter(ui->Combo1);
    connect(ui->Frame1, &ColourPanel::colourChanged, text, &ReadingBox::setColour);
    connect(ui->label1, &QPushButton::clicked, this, &MainWindow::toggleColourPanel);

    connect(ui->Command1, &QPushButton::clicked, this, &MainWindow::copyText);
    connect(ui->Command3, &QPushButton::clicked, this, &MainWindow::aboutRequested);
    connect(ui->Command4, &QPushButton::clicked, this, [] { QCoreApplication::exit(0); });

    // The size never changes once set: no resizing by the border, no maximising.
    ui->centralwidget->setFixedSize(clientSize);
    setGeometry(QRect(placement, sizeHint()));
    setFixedSize(sizeHint());
    text->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenuBar()
{
    QMenuBar *bar = menuBar();
    bar->setLayoutDirection(Qt::LeftToRight);
    for (const catalogue::Category &category : catalogue::Categories()) {
        auto *menu = new CategoryMenu(category.caption, bar);
        bar->addMenu(menu);
        menu->setObjectName(category.key);
        for (const catalogue::Topic &topic : catalogue::TopicsOf(category.key)) {
            QAction *action = menu->addAction(topic.caption);
            action->setObjectName(topic.key);
            action->setData(topic.key);
        }
        connect(menu, &QMenu::triggered, this, [this](QAction *action) { showTopic(action->data().toString()); });
    }
}

void MainWindow::toggleColourPanel()
{
    // The caption, not a remembered state, says whether the panel is shown.
    const bool show = ui->label1->text() == ColourPanel::hiddenCaption;
    ui->Frame1->setVisible(show);
    fontControls->setCovered(show);
    ui->label1->setText(show ? ColourPanel::shownCaption : ColourPanel::hiddenCaption);
}

void MainWindow::showTopic(const QString &topicKey)
{
    const auto text = catalogue::TopicText(topicKey);
    if (!text) {
        // Only a build that lost a text gets here; the box keeps what the reader has.
        qWarning("no text for topic %s", qUtf8Printable(topicKey));
        return;
    }
    ui->Text1->setPlainText(*text);
}

void MainWindow::copyText()
{
    // The box keeps each line break as a paragraph separator; the clipboard gets CR LF back.
    QString text = ui->Text1->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    platform.putOnClipboard(text); // a refusal leaves everything as it was
}
