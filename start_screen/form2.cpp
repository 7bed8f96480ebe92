/*
 * Builds the start window from fixed labels and a single button, and reports a click on that
 * button as a signal. It opens nothing itself; whoever listens to startClicked decides what
 * follows.
 */
#include "form2.h"

#include "layout.h"
#include "layout_label.h"
#include "wrapping_button.h"

using kit::layoutColour;
using kit::layoutFont;
using kit::twipsRect;

Form2::Form2(QWidget* parent)
    : QWidget(parent, kit::windowFrame)
{
    kit::setUpWindow(this, QStringLiteral("Form2"), QStringLiteral("START"), twipsRect(675, 750, 6765, 4185),
                     layoutColour(0x00FF8080));

    // Made from the bottom up: each label lies over the one made before it.
    kit::addLabel(this, "Label1", twipsRect(2520, 120, 1815, 615), QStringLiteral("Velune"),
                  layoutColour(0x000000FF), layoutFont(24));
    // Starts at y 600, above the end of Label1 at 120 + 615 = 735, so the order of these two calls
    // decides which lies on top.
    kit::addLabel(this, "Label2", twipsRect(2280, 600, 2775, 375),
                  QStringLiteral("Ｍｕｒｍｅｌｏｎ　２０２６　ＺＯＲＥＬ工房"), QColor(),
                  kit::defaultFont());
    kit::addLabel(this, "Label3", twipsRect(240, 1320, 6135, 495),
                  QStringLiteral("窓の中に住む女の子「べるね」と、ボタンひとつでおしゃべりできる会話ソフトです。"
                                 "明るくて好奇心いっぱい、ちょっぴり生意気なべるねと仲良くなってね。"),
                  layoutColour(0x0080FFFF), kit::defaultFont());
    kit::addLabel(this, "Label4", twipsRect(240, 2160, 6135, 615),
                  QStringLiteral("　コマンドは会話、会話の仕方によって発生する着せかえとあります 。"
                                 "エンディングはありませんので飽きたらＥＮＤで終わってください。　"),
                  QColor(), kit::defaultFont());
    // Made last although it stands above Label3 and Label4; it overlaps the bottom 15 twips of
    // Label2, which ends at 975.
    kit::addLabel(this, "Label5", twipsRect(1080, 960, 4575, 255),
                  QStringLiteral("原案・絵・文・プログラム：ＺＯＲＥＬ工房　　フォント：IPAフォント"),
                  layoutColour(0x00FFFFFF), layoutFont(8.25));

    start_ = new kit::WrappingButton(QStringLiteral("「べるね」をはじめる"), this);
    start_->setObjectName(QStringLiteral("Command1"));
    start_->setGeometry(twipsRect(1320, 3000, 4215, 375));
    // Gives the button the keyboard focus, so it can be pressed without the mouse.
    start_->setFocus();
    // Connects signal to signal, so no slot is needed in between.
    connect(start_, &QPushButton::clicked, this, &Form2::startClicked);
}
