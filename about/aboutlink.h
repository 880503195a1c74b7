// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QLabel>

// A label that stands for an address: it reports every pointer movement over it and every
// click, and shows one of two colours. What the colours mean is the window's business.
class AboutLink : public QLabel
{
    Q_OBJECT

public:
    explicit AboutLink(QWidget *parent = nullptr);

    static constexpr QColor restColour{0, 0, 255};
    static constexpr QColor hoverColour{255, 0, 0};

    void setAddress(const QString &shown, const QString &target);
    QString target() const { return linkTarget; }

    void setColour(const QColor &colour);
    QColor colour() const;

signals:
    void hovered();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString linkTarget;
    bool pressed = false;
};
